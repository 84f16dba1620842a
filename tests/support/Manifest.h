#pragma once
// The facts of the public test files: ../shared/testdata/MANIFEST.tsv, one row per file.

#include "Sandbox.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <vector>

struct TManifestRow {
    QHash<QString, QString> f; // column name -> value
    QString path; // absolute path of the file
    QString folder() const { return f.value("folder"); }
    QString name() const { return f.value("relpath"); }
    int num(const char* column) const { return f.value(column).toInt(); }
};

// Every row, in the MANIFEST's order (read once); empty when there is no MANIFEST.
inline const std::vector<TManifestRow>& Manifest()
{
    static const std::vector<TManifestRow> rows = [] {
        std::vector<TManifestRow> out;
        QFile file(TestDataDir() + "/MANIFEST.tsv");
        if (!file.open(QIODevice::ReadOnly))
            return out;
        const QStringList header = QString::fromUtf8(file.readLine()).trimmed().split('\t');
        while (!file.atEnd()) {
            const QStringList cells = QString::fromUtf8(file.readLine()).chopped(1).split('\t');
            if (cells.size() < header.size())
                continue;
            TManifestRow row;
            for (int i = 0; i < header.size(); ++i)
                row.f.insert(header[i], cells[i]);
            row.path = TestDataDir() + "/" + row.f.value("relpath");
            out.push_back(row);
        }
        return out;
    }();
    return rows;
}

// The rows whose folder matches a regular expression as a whole ("bmp/good", "jpeg/.*").
inline std::vector<TManifestRow> ManifestRowsIn(const QString& folderPattern)
{
    const QRegularExpression re("^(" + folderPattern + ")$");
    std::vector<TManifestRow> out;
    for (const TManifestRow& r : Manifest())
        if (re.match(r.folder()).hasMatch())
            out.push_back(r);
    return out;
}
