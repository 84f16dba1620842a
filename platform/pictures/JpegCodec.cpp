#include "pictures/JpegCodec.h"

#include "pictures/JpegCoefficientStore.h"
#include "pictures/JpegMarkerOutline.h"
#include "pictures/Shrink.h"
#include "pictures/Thumbnail.h"

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

#include <QBuffer>
#include <QFileDevice>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

// libjpeg's own buffers (coefficient arrays of progressive files above all) stay below this;
// with no backing store, a request beyond it is an error instead of an allocation.
constexpr long MaxDecoderMemory = 512L * 1024 * 1024;

// Pictures above this many pixels have their header checked against the data that follows it
// (CheckDataCanHoldPicture). Below it a header over too little data costs little to decode,
// and a truncated file shows what arrived, as libjpeg shows it.
constexpr int64_t DataCheckPixels = 16LL * 1024 * 1024;

[[noreturn]] void ErrorExit(j_common_ptr cinfo)
{
    char text[JMSG_LENGTH_MAX] = {};
    (*cinfo->err->format_message)(cinfo, text);
    // Unwinding through libjpeg's C frames is sound here: they hold no resources of their own,
    // and the owner of cinfo destroys it on the way out.
    throw EJPEG(QString::fromLocal8Bit(text), cinfo->err->msg_code);
}

void EmitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        ++cinfo->err->num_warnings; // counted, never printed
}

void OutputMessage(j_common_ptr)
{
}

void InstallErrorManager(jpeg_error_mgr& err)
{
    jpeg_std_error(&err);
    err.error_exit = ErrorExit;
    err.emit_message = EmitMessage;
    err.output_message = OutputMessage;
}

struct ProgressMonitor {
    jpeg_progress_mgr pub {};
    const TProgressEvent* event = nullptr;
    const TStopRequest* stop = nullptr;
    int lastPercent = -1;
};

void CheckStop(const TStopRequest* stop)
{
    if (stop && *stop && (*stop)())
        throw EDecodeAbandoned(QStringLiteral("The decode is no longer wanted"));
}

// libjpeg calls this once per band of output rows, and once per row of blocks while it takes in
// the scans of a multi-scan file.
void OnProgress(j_common_ptr cinfo)
{
    auto* monitor = reinterpret_cast<ProgressMonitor*>(cinfo->progress);
    CheckStop(monitor->stop);
    if (cinfo->is_decompressor) {
        const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (dinfo->input_scan_number > MaxJpegScans)
            throw EJPEG(QStringLiteral("The JPEG file has more than %1 scans").arg(MaxJpegScans));
    }
    if (!monitor->event || !*monitor->event)
        return;
    const jpeg_progress_mgr& p = monitor->pub;
    const long passes = std::max(1, p.total_passes);
    const double within = p.pass_limit > 0 ? double(p.pass_counter) / double(p.pass_limit) : 0.0;
    const int percent = std::clamp(int((p.completed_passes + within) * 100.0 / double(passes)), 0, 100);
    if (percent != monitor->lastPercent) {
        monitor->lastPercent = percent;
        (*monitor->event)(TProgressStage::psRunning, percent);
    }
}

// A libjpeg source that reads a file as the decoder asks for it, in blocks, into one small
// buffer: a thumbnail of a progressive file needs its first scans only, often a tenth of the
// file, and skipped markers (Exif thumbnails, colour profiles) are never read.
struct DeviceSource {
    static constexpr qint64 BlockBytes = 128 * 1024;

    jpeg_source_mgr pub {};
    QIODevice* device = nullptr;
    std::unique_ptr<JOCTET[]> buffer; // made by Install
    bool startOfFile = true;

    static DeviceSource& Of(j_decompress_ptr cinfo) { return *reinterpret_cast<DeviceSource*>(cinfo->src); }

    static void InitSource(j_decompress_ptr cinfo) { Of(cinfo).startOfFile = true; }

    static boolean FillInputBuffer(j_decompress_ptr cinfo)
    {
        DeviceSource& self = Of(cinfo);
        qint64 count = self.device->read(reinterpret_cast<char*>(self.buffer.get()), BlockBytes);
        if (count < 0) {
            const auto* file = qobject_cast<const QFileDevice*>(self.device);
            throw EFOpenError(QStringLiteral("Cannot read file \"%1\". %2")
                                  .arg(file ? file->fileName() : QString(), self.device->errorString()));
        }
        if (count == 0) {
            if (self.startOfFile)
                ERREXIT(cinfo, JERR_INPUT_EMPTY);
            // As jpeg_mem_src does: a truncated file ends in a made-up EOI marker, so what
            // arrived is shown and the rest is grey.
            WARNMS(cinfo, JWRN_JPEG_EOF);
            self.buffer[0] = JOCTET(0xFF);
            self.buffer[1] = JOCTET(JPEG_EOI);
            count = 2;
        }
        self.pub.next_input_byte = self.buffer.get();
        self.pub.bytes_in_buffer = size_t(count);
        self.startOfFile = false;
        return TRUE;
    }

    static void SkipInputData(j_decompress_ptr cinfo, long count)
    {
        if (count <= 0)
            return;
        DeviceSource& self = Of(cinfo);
        if (size_t(count) <= self.pub.bytes_in_buffer) {
            self.pub.next_input_byte += count;
            self.pub.bytes_in_buffer -= size_t(count);
            return;
        }
        const qint64 beyond = count - qint64(self.pub.bytes_in_buffer);
        self.pub.bytes_in_buffer = 0;
        // Past the end is fine: the next fill finds the end of the file.
        if (!self.device->seek(self.device->pos() + beyond))
            self.device->seek(self.device->size());
    }

    static void TermSource(j_decompress_ptr) { }

    void Install(j_decompress_ptr cinfo, QIODevice& from)
    {
        device = &from;
        if (!buffer)
            buffer.reset(new JOCTET[BlockBytes]);
        pub.init_source = InitSource;
        pub.fill_input_buffer = FillInputBuffer;
        pub.skip_input_data = SkipInputData;
        pub.resync_to_restart = jpeg_resync_to_restart;
        pub.term_source = TermSource;
        pub.bytes_in_buffer = 0;
        pub.next_input_byte = nullptr;
        cinfo->src = &pub;
    }
};

// What a decode reads: bytes in memory, or an open file read as needed.
struct JpegInput {
    const QByteArray* data = nullptr;
    QIODevice* device = nullptr;
};

// One decompressor, destroyed on every path out (including an EJPEG thrown from inside).
class Decompressor {
public:
    explicit Decompressor(const TProgressEvent* event = nullptr, const TStopRequest* stop = nullptr)
    {
        InstallErrorManager(FErr);
        FInfo.err = &FErr;
        jpeg_create_decompress(&FInfo);
        FInfo.mem->max_memory_to_use = MaxDecoderMemory;
        FMonitor.pub.progress_monitor = OnProgress;
        FMonitor.event = event;
        FMonitor.stop = stop;
        FInfo.progress = &FMonitor.pub;
    }
    ~Decompressor() { jpeg_destroy_decompress(&FInfo); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& info() { return FInfo; }

    TJpegHeader ReadHeader(const QByteArray& data) { return ReadHeader(JpegInput {&data, nullptr}); }

    // A device is read from its start.
    TJpegHeader ReadHeader(const JpegInput& input)
    {
        if (input.device) {
            if (!input.device->seek(0))
                throw EFOpenError(QStringLiteral("Cannot read file. %1").arg(input.device->errorString()));
            FSource.Install(&FInfo, *input.device);
        } else {
            jpeg_mem_src(&FInfo, reinterpret_cast<const unsigned char*>(input.data->constData()),
                static_cast<unsigned long>(input.data->size()));
        }
        // The EXIF block (orientation) and the ICC profile's chunks; nothing else is kept.
        jpeg_save_markers(&FInfo, JPEG_APP0 + 1, 0xFFFF);
        jpeg_save_markers(&FInfo, JPEG_APP0 + 2, 0xFFFF);
        jpeg_read_header(&FInfo, TRUE);
        CheckDataCanHoldPicture(input);
        TJpegHeader header;
        header.Width = int(FInfo.image_width);
        header.Height = int(FInfo.image_height);
        header.Components = FInfo.num_components;
        header.MultipleScans = jpeg_has_multiple_scans(&FInfo);
        header.Progressive = FInfo.progressive_mode;
        ReadMetadata(header);
        return header;
    }

    // The bytes of libjpeg's whole-picture coefficient arrays, which it allocates for a file of
    // several scans (and in buffered-image mode) when decoding starts, at any output scale.
    int64_t CoefficientBytes() const
    {
        int64_t bytes = 0;
        for (int c = 0; c < FInfo.num_components; ++c) {
            const jpeg_component_info& comp = FInfo.comp_info[c];
            const auto roundUp = [](int64_t n, int64_t m) { return (n + m - 1) / m * m; };
            bytes += roundUp(comp.width_in_blocks, comp.h_samp_factor)
                * roundUp(comp.height_in_blocks, comp.v_samp_factor) * int64_t(sizeof(JBLOCK));
        }
        return bytes;
    }

    // Where the coefficients of a decode are kept: nowhere (a single scan decoded as it is
    // read), in libjpeg's own arrays, or in one of our stores.
    enum class TArrays { None, Libjpeg, DcOnly, OutputUses };

    // The bytes those take at the output scale set (calls jpeg_calc_output_dimensions).
    int64_t ArrayBytes(TArrays arrays)
    {
        jpeg_calc_output_dimensions(&FInfo);
        switch (arrays) {
        case TArrays::None: return 0;
        case TArrays::Libjpeg: return CoefficientBytes();
        case TArrays::DcOnly: return CoefficientStoreBytes(FInfo, TCoefficientsKept::DcOnly);
        case TArrays::OutputUses: return CoefficientStoreBytes(FInfo, TCoefficientsKept::OutputUses);
        }
        return 0;
    }

    // Before jpeg_start_decompress, with the output scale and colour space set: what this
    // decode would take is within the budget, or EPictureTooLarge before anything is allocated.
    void CheckMemory(TArrays arrays)
    {
        jpeg_calc_output_dimensions(&FInfo);
        CheckPictureSize(FInfo.output_width, FInfo.output_height, FInfo.out_color_space == JCS_GRAYSCALE ? 1 : 4);
        if (ArrayBytes(arrays) > MaxDecoderMemory)
            throw EPictureTooLarge(QStringLiteral("The picture of %1 x %2 pixels needs more than the %3 MB its "
                                                  "decoder may take.")
                                       .arg(FInfo.image_width)
                                       .arg(FInfo.image_height)
                                       .arg(MaxDecoderMemory >> 20));
    }

    // Where a multi-scan decode at the output scale set keeps its coefficients: our store
    // where it saves most of libjpeg's arrays (3/8 of a 4:2:0 photo: a third); at 1/2 the
    // reduced transform reads 49 of a block's 64, and copying them in and out of the window
    // would cost time for little memory.
    TArrays ArraysForScale()
    {
        jpeg_calc_output_dimensions(&FInfo);
        if (FInfo.scale_num >= FInfo.scale_denom)
            return TArrays::Libjpeg;
        const int64_t store = CoefficientStoreBytes(FInfo, TCoefficientsKept::OutputUses);
        return store * 10 < CoefficientBytes() * 6 ? TArrays::OutputUses : TArrays::Libjpeg;
    }

    // Keeps this decode's coefficients in a store of ours (arrays DcOnly or OutputUses).
    void UseStore(TArrays arrays)
    {
        if (arrays == TArrays::DcOnly || arrays == TArrays::OutputUses)
            FStore.Install(
                FInfo, arrays == TArrays::DcOnly ? TCoefficientsKept::DcOnly : TCoefficientsKept::OutputUses);
    }

    void CheckStop() const { ::CheckStop(FMonitor.stop); }

    // Chooses the output colour space for the picture's own one.
    void SetOutputColorSpace()
    {
        switch (FInfo.jpeg_color_space) {
        case JCS_GRAYSCALE: FInfo.out_color_space = JCS_GRAYSCALE; break;
        case JCS_CMYK:
        case JCS_YCCK: FInfo.out_color_space = JCS_CMYK; break;
        default: FInfo.out_color_space = JCS_EXT_BGRA; break; // the byte order of Format_RGB32
        }
    }

    // A thumbnail's decode: the rows are shrunk as they come to what box needs (ThumbnailSize),
    // so the picture at the decoder's scale never lies whole in memory.
    void ShrinkTo(const QSize& box) { FShrinkBox = box; }

    // Reads every output row of the current pass into a new image.
    QImage ReadRows()
    {
        const int width = int(FInfo.output_width);
        const int height = int(FInfo.output_height);
        const bool gray = FInfo.out_color_space == JCS_GRAYSCALE;
        const QImage::Format format = gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32;
        const QSize target
            = FShrinkBox.isValid() ? ThumbnailSize(QSize(width, height), FShrinkBox) : QSize(width, height);
        std::optional<TImageShrinker> shrinker;
        QImage image;
        if (target != QSize(width, height))
            shrinker.emplace(QSize(width, height), target, format);
        else
            image = QImage(width, height, format);
        if (shrinker ? !shrinker->Valid() : image.isNull())
            throw EJPEG(QStringLiteral("Not enough memory for a picture of %1 x %2 pixels").arg(width).arg(height));
        // Rows go straight into the image, or through a band of them into the shrinker.
        const size_t stride = size_t(width) * (gray ? 1 : 4);
        std::vector<JSAMPLE> band(shrinker ? stride * 8 : 0);
        const auto rowAt
            = [&](int y, int inBand) { return shrinker ? band.data() + stride * size_t(inBand) : image.scanLine(y); };
        if (FInfo.out_color_space == JCS_CMYK) {
            std::vector<JSAMPLE> cmyk(size_t(width) * 4);
            JSAMPROW row = cmyk.data();
            // Adobe's encoders store CMYK inverted (0 = full ink) and say so with their marker.
            const bool inverted = FInfo.saw_Adobe_marker;
            while (FInfo.output_scanline < FInfo.output_height) {
                const int y = int(FInfo.output_scanline);
                jpeg_read_scanlines(&FInfo, &row, 1);
                auto* out = reinterpret_cast<QRgb*>(rowAt(y, 0));
                for (int x = 0; x < width; ++x) {
                    int c = cmyk[size_t(x) * 4], m = cmyk[size_t(x) * 4 + 1], yy = cmyk[size_t(x) * 4 + 2],
                        k = cmyk[size_t(x) * 4 + 3];
                    if (!inverted) {
                        c = 255 - c;
                        m = 255 - m;
                        yy = 255 - yy;
                        k = 255 - k;
                    }
                    out[x] = qRgb(c * k / 255, m * k / 255, yy * k / 255);
                }
                if (shrinker)
                    shrinker->AddRow(band.data());
            }
        } else {
            JSAMPROW rows[8];
            while (FInfo.output_scanline < FInfo.output_height) {
                const int first = int(FInfo.output_scanline);
                const int count = std::min<int>(8, height - first);
                for (int i = 0; i < count; ++i)
                    rows[i] = rowAt(first + i, i);
                const int read = int(jpeg_read_scanlines(&FInfo, rows, JDIMENSION(count)));
                if (shrinker)
                    for (int i = 0; i < read; ++i)
                        shrinker->AddRow(rows[i]);
            }
        }
        return shrinker ? shrinker->Image() : image;
    }

private:
    // The first EXIF block's orientation and the profile, both only advisory: a broken block
    // or profile leaves the picture as stored.
    void ReadMetadata(TJpegHeader& header)
    {
        for (jpeg_saved_marker_ptr m = FInfo.marker_list; m; m = m->next) {
            if (m->marker != JPEG_APP0 + 1)
                continue;
            const QByteArray block
                = QByteArray::fromRawData(reinterpret_cast<const char*>(m->data), qsizetype(m->data_length));
            if (block.startsWith(QByteArrayView("Exif\0\0", 6))) {
                header.Orientation = ExifOrientation(block);
                break;
            }
        }
        JOCTET* icc = nullptr;
        unsigned int iccLength = 0;
        if (jpeg_read_icc_profile(&FInfo, &icc, &iccLength)) {
            header.IccProfile = QByteArray(reinterpret_cast<const char*>(icc), qsizetype(iccLength));
            std::free(icc); // allocated by libjpeg with malloc, for the caller
        }
    }

    // Huffman-coded data holds at least one bit for every block of every component: the DC
    // code of a sequential scan, or of the first DC scan of a progressive file. Data shorter
    // than that cannot hold the picture: the file is cut off, or it is a large header over
    // almost nothing, which would cost the time and memory of the picture it claims.
    // Arithmetic coding packs much more tightly (a flat picture of any size takes little), but
    // not without bound: each block still takes at least one coded decision, and the cheapest
    // decision of the coder (probability estimate 1/65536 against an interval of at least half
    // of 65536) costs more than 1/45426 of a bit, so 65536 decisions a bit is a floor no
    // encoder can beat. Such a file must also be whole, ending in its EOI marker, which a
    // cut-off file lacks. (The marker cannot hide in coded data: a 0xFF byte there is followed
    // by 0.)
    void CheckDataCanHoldPicture(const JpegInput& input)
    {
        if (int64_t(FInfo.image_width) * FInfo.image_height <= DataCheckPixels)
            return;
        const QString tooShort = QStringLiteral("The JPEG file is too short for a picture of %1 x %2 pixels")
                                     .arg(FInfo.image_width)
                                     .arg(FInfo.image_height);
        int64_t remaining = int64_t(FInfo.src->bytes_in_buffer);
        if (input.device)
            remaining += std::max<int64_t>(0, input.device->size() - input.device->pos());
        int64_t blocks = 0;
        for (int c = 0; c < FInfo.num_components; ++c)
            blocks += int64_t(FInfo.comp_info[c].width_in_blocks) * FInfo.comp_info[c].height_in_blocks;
        if (FInfo.arith_code) {
            constexpr int64_t DecisionsPerBit = 65536;
            if (remaining * 8 * DecisionsPerBit < blocks
                || !InputTail(input, 4096).contains(QByteArrayLiteral("\xFF\xD9")))
                throw EJPEG(tooShort);
            return;
        }
        if (remaining * 8 < blocks)
            throw EJPEG(tooShort);
    }

    // The last bytes of the input, leaving a device where the decoder reads next.
    static QByteArray InputTail(const JpegInput& input, qint64 count)
    {
        if (!input.device)
            return input.data->right(count);
        QIODevice& device = *input.device;
        const qint64 at = device.pos();
        QByteArray tail;
        if (device.seek(std::max<qint64>(0, device.size() - count)))
            tail = device.read(count);
        if (!device.seek(at))
            throw EFOpenError(QStringLiteral("Cannot read file. %1").arg(device.errorString()));
        return tail;
    }

    jpeg_decompress_struct FInfo {};
    jpeg_error_mgr FErr {};
    ProgressMonitor FMonitor;
    DeviceSource FSource;
    TCoefficientStore FStore;
    QSize FShrinkBox; // invalid: rows are kept as decoded
};

// True once every component has at least the first bits of its DC coefficients.
bool AllDcPresent(const jpeg_decompress_struct& info)
{
    if (!info.coef_bits)
        return false;
    for (int c = 0; c < info.num_components; ++c)
        if (info.coef_bits[c][0] < 0)
            return false;
    return true;
}

// Upright and in sRGB: how the camera meant the picture to be seen.
QImage ShownAsMeant(const QImage& decoded, const TJpegHeader& header)
{
    return ConvertToSRgb(ApplyOrientation(decoded, header.Orientation), header.IccProfile);
}

} // namespace

TJpegHeader JpegReadHeader(const QByteArray& data)
{
    Decompressor d;
    return d.ReadHeader(data);
}

QImage JpegDecode(const QByteArray& data, const TProgressEvent& progress, TJpegHeader* header)
{
    Decompressor d(&progress);
    const TJpegHeader h = d.ReadHeader(data);
    if (header)
        *header = h;
    d.SetOutputColorSpace();
    d.CheckMemory(h.MultipleScans ? Decompressor::TArrays::Libjpeg : Decompressor::TArrays::None);
    jpeg_start_decompress(&d.info());
    QImage image = d.ReadRows();
    // Reads on to the end of the file: a file broken after its last row (a second SOI or SOF, a
    // bad marker) is refused, as libjpeg's own tools refuse it, so a damaged file is never shown
    // as if it were whole.
    jpeg_finish_decompress(&d.info());
    return ShownAsMeant(image, h);
}

int JpegThumbnailScale(int width, int height, const QSize& box)
{
    if (box.width() <= 0 || box.height() <= 0 || width <= 0 || height <= 0)
        return 8;
    for (int n = 1; n < 8; ++n) {
        // libjpeg rounds scaled sizes up (jdiv_round_up).
        const int64_t w = (int64_t(width) * n + 7) / 8;
        const int64_t h = (int64_t(height) * n + 7) / 8;
        if (w >= box.width() && h >= box.height())
            return n;
    }
    return 8;
}

namespace {

using TArrays = Decompressor::TArrays;

void CheckScanCount(const jpeg_decompress_struct& info)
{
    if (info.input_scan_number > MaxJpegScans)
        throw EJPEG(QStringLiteral("The JPEG file has more than %1 scans").arg(MaxJpegScans));
}

// A progressive file at 1/8: the image of the first scans that carry every component's DC
// coefficients, which is all a 1/8-scale image uses of most files.
QImage DecodeFirstScans(const JpegInput& input, const QSize& box, TArrays arrays, const TStopRequest* stop)
{
    Decompressor d(nullptr, stop);
    d.ShrinkTo(box);
    d.ReadHeader(input);
    jpeg_decompress_struct& info = d.info();
    d.SetOutputColorSpace();
    info.scale_num = 1;
    info.scale_denom = 8;
    info.do_fancy_upsampling = FALSE; // invisible at a reduced scale, and costs time
    info.buffered_image = TRUE;
    // At 1/8 the DC coefficients are the picture. libjpeg's smoothing of a partly decoded
    // progressive file would blend each block with its neighbours instead.
    info.do_block_smoothing = FALSE;
    d.UseStore(arrays);
    d.CheckMemory(arrays);
    jpeg_start_decompress(&info);
    for (;;) {
        d.CheckStop(); // libjpeg reports no progress while its caller takes in the scans
        const int status = jpeg_consume_input(&info);
        CheckScanCount(info);
        if (status == JPEG_REACHED_EOI || status == JPEG_SUSPENDED)
            break;
        if (status == JPEG_SCAN_COMPLETED && AllDcPresent(info))
            break;
    }
    jpeg_start_output(&info, info.input_scan_number);
    QImage image = d.ReadRows();
    jpeg_finish_output(&info);
    return image;
}

// Every scan at scale n/8 from a decompressor that has read the header, then on to the end of
// the file as a full-size decode reads it.
QImage DecodeScaled(Decompressor& d, const TJpegHeader& h, int scale, TArrays arrays)
{
    jpeg_decompress_struct& info = d.info();
    d.SetOutputColorSpace();
    info.scale_num = unsigned(scale);
    info.scale_denom = 8;
    if (scale < 8)
        info.do_fancy_upsampling = FALSE; // invisible at a reduced scale, and costs time
    if (!h.MultipleScans)
        arrays = TArrays::None;
    d.UseStore(arrays);
    d.CheckMemory(arrays);
    jpeg_start_decompress(&info);
    QImage image = d.ReadRows();
    jpeg_finish_decompress(&info); // refuses what a full-size load refuses
    return image;
}

// The same from the file's start, with the coefficients the output uses only; libjpeg's own
// arrays where our store does not know the decode (never seen).
QImage DecodeScaled(const JpegInput& input, int scale, const TStopRequest* stop)
{
    try {
        Decompressor d(nullptr, stop);
        const TJpegHeader h = d.ReadHeader(input);
        return DecodeScaled(d, h, scale, scale < 8 ? TArrays::OutputUses : TArrays::Libjpeg);
    } catch (const ECoefficientStoreGivesUp&) {
    }
    Decompressor d(nullptr, stop);
    const TJpegHeader h = d.ReadHeader(input);
    return DecodeScaled(d, h, scale, TArrays::Libjpeg);
}

// Raises what a full decode of the file would raise (but its memory budget), without decoding
// its scans' data: a thumbnail made from the first scans refuses the same files as a full load.
void CheckWholeFile(const JpegInput& input, const TStopRequest* stop)
{
    std::optional<QByteArray> outline;
    if (input.device) {
        outline = JpegMarkerOutline(*input.device);
    } else {
        QBuffer buffer;
        buffer.setData(*input.data);
        buffer.open(QIODevice::ReadOnly);
        outline = JpegMarkerOutline(buffer);
    }
    if (!outline) {
        DecodeScaled(input, 1, stop);
        return;
    }
    Decompressor d(nullptr, stop);
    d.ReadHeader(*outline);
    d.SetOutputColorSpace();
    jpeg_start_decompress(&d.info());
    d.ReadRows();
    jpeg_finish_decompress(&d.info());
}

// A progressive file at 1/8 from its first scans, refused where the rest of it is broken.
QImage DecodeDcScans(const JpegInput& input, const QSize& box, const TStopRequest* stop)
{
    QImage image;
    try {
        image = DecodeFirstScans(input, box, TArrays::DcOnly, stop);
    } catch (const ECoefficientStoreGivesUp&) {
        try {
            image = DecodeFirstScans(input, box, TArrays::OutputUses, stop); // AC coefficients arrived early; rare
        } catch (const ECoefficientStoreGivesUp&) {
            image = DecodeFirstScans(input, box, TArrays::Libjpeg, stop); // a decode the store does not know
        }
    }
    CheckWholeFile(input, stop);
    return image;
}

QImage DecodeStoredThumbnail(
    Decompressor& d, const JpegInput& input, const TJpegHeader& h, const QSize& box, const TStopRequest* stop)
{
    // The box is turned with the picture, so the copy covers it once shown upright.
    const QSize storedBox = SwapsWidthAndHeight(h.Orientation) ? box.transposed() : box;
    const int scale = JpegThumbnailScale(h.Width, h.Height, storedBox);
    d.ShrinkTo(storedBox);
    if (!h.MultipleScans)
        return DecodeScaled(d, h, scale, TArrays::None);
    // A progressive picture too large for its coefficients at the scale asked for still shows
    // from its DC coefficients: smaller than asked, but shown.
    d.info().scale_num = unsigned(scale);
    d.info().scale_denom = 8;
    const TArrays arrays = d.ArraysForScale();
    if (h.Progressive && (scale == 1 || d.ArrayBytes(arrays) > MaxDecoderMemory))
        return DecodeDcScans(input, storedBox, stop);
    try {
        return DecodeScaled(d, h, scale, arrays);
    } catch (const ECoefficientStoreGivesUp&) {
    }
    Decompressor again(nullptr, stop);
    again.ReadHeader(input);
    again.ShrinkTo(storedBox);
    return DecodeScaled(again, h, scale, TArrays::Libjpeg);
}

QImage DecodeThumbnail(const JpegInput& input, const QSize& box, TJpegHeader* header, const TStopRequest* stop)
{
    Decompressor d(nullptr, stop);
    const TJpegHeader h = d.ReadHeader(input);
    if (header)
        *header = h;
    return ShownAsMeant(DecodeStoredThumbnail(d, input, h, box, stop), h);
}

} // namespace

QImage JpegDecodeThumbnail(const QByteArray& data, const QSize& box, TJpegHeader* header, const TStopRequest& stop)
{
    return DecodeThumbnail(JpegInput {&data, nullptr}, box, header, &stop);
}

QImage JpegDecodeThumbnail(QIODevice& file, const QSize& box, TJpegHeader* header, const TStopRequest& stop)
{
    return DecodeThumbnail(JpegInput {nullptr, &file}, box, header, &stop);
}

QByteArray JpegEncode(const QImage& source, int quality, bool progressive)
{
    if (source.isNull())
        throw EInvalidGraphicOperation(QStringLiteral("Cannot compress an empty picture"));
    const bool gray = source.format() == QImage::Format_Grayscale8;
    const QImage image = gray ? source : source.convertToFormat(QImage::Format_RGB32);

    struct Compressor {
        jpeg_compress_struct info {};
        jpeg_error_mgr err {};
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        Compressor()
        {
            InstallErrorManager(err);
            info.err = &err;
            jpeg_create_compress(&info);
        }
        ~Compressor()
        {
            jpeg_destroy_compress(&info);
            std::free(buffer); // jpeg_mem_dest's buffer belongs to the caller
        }
    } c;

    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = JDIMENSION(image.width());
    c.info.image_height = JDIMENSION(image.height());
    c.info.input_components = gray ? 1 : 4;
    c.info.in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, std::clamp(quality, 1, 100), TRUE);
    if (progressive)
        jpeg_simple_progression(&c.info);
    jpeg_start_compress(&c.info, TRUE);
    while (c.info.next_scanline < c.info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(int(c.info.next_scanline)));
        jpeg_write_scanlines(&c.info, &row, 1);
    }
    jpeg_finish_compress(&c.info);
    return QByteArray(reinterpret_cast<const char*>(c.buffer), qsizetype(c.size));
}
