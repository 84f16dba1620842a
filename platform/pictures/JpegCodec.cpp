#include "pictures/JpegCodec.h"

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

#include <QFileDevice>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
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
        jpeg_read_header(&FInfo, TRUE);
        CheckDataCanHoldPicture(input);
        TJpegHeader header;
        header.Width = int(FInfo.image_width);
        header.Height = int(FInfo.image_height);
        header.Components = FInfo.num_components;
        header.MultipleScans = jpeg_has_multiple_scans(&FInfo);
        header.Progressive = FInfo.progressive_mode;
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

    // Before jpeg_start_decompress, with the output scale and colour space set: what this
    // decode would take is within the budget, or EPictureTooLarge before anything is allocated.
    void CheckMemory(bool coefficientArrays)
    {
        jpeg_calc_output_dimensions(&FInfo);
        CheckPictureSize(FInfo.output_width, FInfo.output_height, FInfo.out_color_space == JCS_GRAYSCALE ? 1 : 4);
        if (coefficientArrays && CoefficientBytes() > MaxDecoderMemory)
            throw EPictureTooLarge(QStringLiteral("The picture of %1 x %2 pixels needs more than the %3 MB its "
                                                  "decoder may take.")
                                       .arg(FInfo.image_width)
                                       .arg(FInfo.image_height)
                                       .arg(MaxDecoderMemory >> 20));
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

    // Reads every output row of the current pass into a new image.
    QImage ReadRows()
    {
        const int width = int(FInfo.output_width);
        const int height = int(FInfo.output_height);
        const bool gray = FInfo.out_color_space == JCS_GRAYSCALE;
        QImage image(width, height, gray ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        if (image.isNull())
            throw EJPEG(QStringLiteral("Not enough memory for a picture of %1 x %2 pixels").arg(width).arg(height));
        if (FInfo.out_color_space == JCS_CMYK) {
            std::vector<JSAMPLE> cmyk(size_t(width) * 4);
            JSAMPROW row = cmyk.data();
            // Adobe's encoders store CMYK inverted (0 = full ink) and say so with their marker.
            const bool inverted = FInfo.saw_Adobe_marker;
            while (FInfo.output_scanline < FInfo.output_height) {
                const int y = int(FInfo.output_scanline);
                jpeg_read_scanlines(&FInfo, &row, 1);
                auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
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
            }
        } else {
            JSAMPROW rows[8];
            while (FInfo.output_scanline < FInfo.output_height) {
                const int first = int(FInfo.output_scanline);
                const int count = std::min<int>(8, height - first);
                for (int i = 0; i < count; ++i)
                    rows[i] = image.scanLine(first + i);
                jpeg_read_scanlines(&FInfo, rows, JDIMENSION(count));
            }
        }
        return image;
    }

private:
    // Huffman-coded data holds at least one bit for every block of every component: the DC
    // code of a sequential scan, or of the first DC scan of a progressive file. Data shorter
    // than that cannot hold the picture: the file is cut off, or it is a large header over
    // almost nothing, which would cost the time and memory of the picture it claims.
    // Arithmetic coding has no such floor (a flat picture of any size takes a few hundred
    // bytes); such a file must at least be whole, ending in its EOI marker, which a cut-off
    // file lacks. (The marker cannot hide in coded data: a 0xFF byte there is followed by 0.)
    void CheckDataCanHoldPicture(const JpegInput& input)
    {
        if (int64_t(FInfo.image_width) * FInfo.image_height <= DataCheckPixels)
            return;
        const QString tooShort = QStringLiteral("The JPEG file is too short for a picture of %1 x %2 pixels")
                                     .arg(FInfo.image_width)
                                     .arg(FInfo.image_height);
        if (FInfo.arith_code) {
            if (!InputTail(input, 4096).contains(QByteArrayLiteral("\xFF\xD9")))
                throw EJPEG(tooShort);
            return;
        }
        int64_t remaining = int64_t(FInfo.src->bytes_in_buffer);
        if (input.device)
            remaining += std::max<int64_t>(0, input.device->size() - input.device->pos());
        int64_t blocks = 0;
        for (int c = 0; c < FInfo.num_components; ++c)
            blocks += int64_t(FInfo.comp_info[c].width_in_blocks) * FInfo.comp_info[c].height_in_blocks;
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

} // namespace

// The coefficient store of a progressive decode that stops after its DC scans.
//
// libjpeg keeps a progressive file's coefficients in whole-picture arrays, 128 bytes per 8x8
// block: about 70 MB for a 24 MP photo, allocated and zeroed before the first scan is read.
// Filling and zeroing those was most of a page's decoding time, and eight of them at once most
// of its memory. Until a component's AC coefficients arrive, each of its blocks holds one
// value, its DC coefficient, so the arrays below keep that one value per block (2 bytes) and
// show libjpeg a window of full blocks only for the rows it asks for.
//
// A scan of AC coefficients normally comes after every DC scan, that is after the decode has
// stopped. If one comes first (an unusual scan order, or a file whose DC scan is missing), its
// coefficients matter only for the components that libjpeg outputs with a larger inverse DCT
// in place of upsampling (chroma at 2x2 in a 4:2:0 picture); then the store gives up
// (DcStoreInsufficient) and the caller decodes again with libjpeg's own arrays.
//
// libjpeg reaches its virtual arrays only through the memory manager's methods, which a
// program may replace; the type is opaque to the rest of the library. The window stays valid
// until the next access to the same array, as libjpeg's own arrays promise: on that access
// the DC values written into the window are taken back into the store.
struct jvirt_barray_control {
    JDIMENSION rows = 0; // block rows of the array
    JDIMENSION blocksPerRow = 0;
    JDIMENSION maxAccess = 0; // most rows one access may ask for
    JCOEF* dc = nullptr; // rows x blocksPerRow DC coefficients
    JBLOCKROW blocks = nullptr; // the window: maxAccess rows of blocks
    JBLOCKARRAY window = nullptr;
    JDIMENSION windowStart = 0;
    JDIMENSION windowRows = 0;
    bool windowWritable = false;
    jvirt_barray_control* next = nullptr;
};

namespace {

struct DcStoreInsufficient { };

struct DcOnlyStore {
    void (*realizeOthers)(j_common_ptr) = nullptr;
    jvirt_barray_control* arrays = nullptr;
};

DcOnlyStore& StoreOf(j_common_ptr cinfo)
{
    return *static_cast<DcOnlyStore*>(cinfo->client_data);
}

jvirt_barray_ptr DcRequestBarray(
    j_common_ptr cinfo, int poolId, boolean, JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION maxAccess)
{
    if (poolId != JPOOL_IMAGE)
        throw EJPEG(QStringLiteral("Coefficient arrays belong to the image pool"));
    void* place = (*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, sizeof(jvirt_barray_control));
    auto* array = new (place) jvirt_barray_control; // freed with the pool; trivially destructible
    array->rows = rows;
    array->blocksPerRow = blocksPerRow;
    array->maxAccess = maxAccess;
    DcOnlyStore& store = StoreOf(cinfo);
    array->next = store.arrays;
    store.arrays = array;
    return array;
}

void DcRealizeArrays(j_common_ptr cinfo)
{
    DcOnlyStore& store = StoreOf(cinfo);
    store.realizeOthers(cinfo);
    for (jvirt_barray_control* a = store.arrays; a; a = a->next) {
        if (a->dc)
            continue;
        const size_t cells = size_t(a->rows) * a->blocksPerRow;
        a->dc = static_cast<JCOEF*>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, cells * sizeof(JCOEF)));
        std::fill_n(a->dc, cells, JCOEF(0)); // the arrays libjpeg asks for start zeroed
        a->blocks = static_cast<JBLOCKROW>(
            (*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, size_t(a->maxAccess) * a->blocksPerRow * sizeof(JBLOCK)));
        a->window = static_cast<JBLOCKARRAY>(
            (*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, size_t(a->maxAccess) * sizeof(JBLOCKROW)));
    }
}

JBLOCKARRAY DcAccessBarray(
    j_common_ptr cinfo, jvirt_barray_ptr a, JDIMENSION startRow, JDIMENSION rows, boolean writable)
{
    if (!a->dc || rows > a->maxAccess || startRow > a->rows || rows > a->rows - startRow)
        throw EJPEG(QStringLiteral("Bogus virtual array access"));
    if (writable) {
        // An AC scan has one component; whether its coefficients reach the output depends on
        // the size of that component's inverse DCT.
        const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
        if (dinfo->Ss > 0 && (dinfo->comps_in_scan != 1 || dinfo->cur_comp_info[0]->DCT_scaled_size > 1))
            throw DcStoreInsufficient();
    }
    const JDIMENSION perRow = a->blocksPerRow;
    if (a->windowWritable) {
        for (JDIMENSION r = 0; r < a->windowRows; ++r) {
            JCOEF* dc = a->dc + size_t(a->windowStart + r) * perRow;
            const JBLOCKROW row = a->blocks + size_t(r) * perRow;
            for (JDIMENSION b = 0; b < perRow; ++b)
                dc[b] = row[b][0];
        }
    }
    std::memset(a->blocks, 0, size_t(rows) * perRow * sizeof(JBLOCK));
    for (JDIMENSION r = 0; r < rows; ++r) {
        const JCOEF* dc = a->dc + size_t(startRow + r) * perRow;
        const JBLOCKROW row = a->blocks + size_t(r) * perRow;
        for (JDIMENSION b = 0; b < perRow; ++b)
            row[b][0] = dc[b];
        a->window[r] = row;
    }
    a->windowStart = startRow;
    a->windowRows = rows;
    a->windowWritable = writable;
    return a->window;
}

// Before jpeg_start_decompress: the coefficient arrays of this decode keep DC values only.
// For 1/8-scale output without block smoothing only.
void UseDcOnlyStore(jpeg_decompress_struct& info, DcOnlyStore& store)
{
    store.realizeOthers = info.mem->realize_virt_arrays;
    info.client_data = &store;
    info.mem->request_virt_barray = DcRequestBarray;
    info.mem->realize_virt_arrays = DcRealizeArrays;
    info.mem->access_virt_barray = DcAccessBarray;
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
    d.CheckMemory(h.MultipleScans);
    jpeg_start_decompress(&d.info());
    QImage image = d.ReadRows();
    // Reads on to the end of the file, as the class library does: a file broken after its last
    // row (a second SOI or SOF, a bad marker) is refused, like libjpeg's own tools refuse it.
    jpeg_finish_decompress(&d.info());
    return image;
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

// A progressive file at 1/8: the image of the first scans that carry every component's DC
// coefficients, which is all a 1/8-scale image uses of most files.
QImage DecodeFirstScans(const JpegInput& input, bool dcOnlyStore, const TStopRequest* stop)
{
    Decompressor d(nullptr, stop);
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
    DcOnlyStore store;
    if (dcOnlyStore)
        UseDcOnlyStore(info, store);
    d.CheckMemory(!dcOnlyStore);
    jpeg_start_decompress(&info);
    for (;;) {
        d.CheckStop(); // libjpeg reports no progress while its caller takes in the scans
        const int status = jpeg_consume_input(&info);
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

QImage DecodeThumbnail(const JpegInput& input, const QSize& box, TJpegHeader* header, const TStopRequest* stop)
{
    Decompressor d(nullptr, stop);
    const TJpegHeader h = d.ReadHeader(input);
    if (header)
        *header = h;
    const int scale = JpegThumbnailScale(h.Width, h.Height, box);
    // A progressive picture too large for libjpeg's coefficient arrays still shows from its
    // DC coefficients: smaller than asked, but shown.
    if (h.Progressive && (scale == 1 || d.CoefficientBytes() > MaxDecoderMemory)) {
        try {
            return DecodeFirstScans(input, true, stop);
        } catch (const DcStoreInsufficient&) {
            return DecodeFirstScans(input, false, stop); // AC coefficients arrived early; rare
        }
    }
    jpeg_decompress_struct& info = d.info();
    d.SetOutputColorSpace();
    info.scale_num = unsigned(scale);
    info.scale_denom = 8;
    if (scale < 8)
        info.do_fancy_upsampling = FALSE; // invisible at a reduced scale, and costs time
    d.CheckMemory(h.MultipleScans);
    jpeg_start_decompress(&info);
    QImage image = d.ReadRows();
    jpeg_finish_decompress(&info); // refuses what a full-size load refuses
    return image;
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
