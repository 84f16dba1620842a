#include "pictures/QtImageReading.h"

#include "pictures/Graphics.h"

#include <QBuffer>
#include <QImageReader>

#include <mutex>

namespace {

// Qt's limit is one value for the whole process; it is raised once, before any reader of
// ours runs, to the budget of one picture.
void EnsureAllocationLimit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const int64_t mb = MaxPictureBytes / (1024 * 1024) + 1;
        if (QImageReader::allocationLimit() < mb)
            QImageReader::setAllocationLimit(int(mb));
    });
}

} // namespace

QImage ReadQtImage(const QByteArray& data, const char* format, QString* reason)
{
    EnsureAllocationLimit();
    QByteArray copy = data; // QBuffer wants a non-const array; this shares, not copies
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull() && reason)
        *reason = reader.errorString();
    return image;
}
