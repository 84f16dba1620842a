#include "pictures/JpegCoefficientStore.h"

#include "pictures/JpegCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

// libjpeg reaches its virtual arrays only through the memory manager's methods; the type is
// opaque to the rest of the library, so the store defines it. The window stays valid until the
// next access to the same array, as libjpeg's own arrays promise: on that access what the
// decoder wrote into a writable window is taken back into the store.
struct jvirt_barray_control {
    int component = 0;
    JDIMENSION rows = 0; // block rows of the array
    JDIMENSION blocksPerRow = 0;
    JDIMENSION maxAccess = 0; // most rows one access may ask for
    int kept = 0; // coefficients kept per block
    unsigned char keep[DCTSIZE2] = {}; // their positions (natural order), ascending
    uint64_t keptBits = 0;
    JCOEF* values = nullptr; // rows x blocksPerRow x kept
    uint64_t* nonZero = nullptr; // per block: positions not kept that hold a non-zero value
    JBLOCKROW blocks = nullptr; // the window: maxAccess rows of blocks
    JBLOCKARRAY window = nullptr;
    JDIMENSION windowStart = 0;
    JDIMENSION windowRows = 0;
    bool windowWritable = false;
    bool windowInAcScan = false;
    jvirt_barray_control* next = nullptr;
};

namespace {

// Stands for a non-zero coefficient that the output does not use. Refinement scans only ask
// whether it is zero (and arithmetic coding whether value >> Al is: -1 stays -1); its own
// value is never output.
constexpr JCOEF NonZeroMark = -1;

TCoefficientStore& StoreOf(j_common_ptr cinfo)
{
    return *static_cast<TCoefficientStore*>(cinfo->client_data);
}

// The rows (and columns) of a block that libjpeg's inverse DCT of size n reads: the top-left
// n x n, except its reduced 2x2 and 4x4 transforms, which skip rows 2, 4, 6 and row 4 instead.
int UsedLines(int scaledSize, unsigned char lines[DCTSIZE])
{
    int count = 0;
    for (int i = 0; i < DCTSIZE; ++i) {
        bool used;
        if (scaledSize >= DCTSIZE)
            used = true;
        else if (scaledSize == 2)
            used = i == 0 || i % 2 == 1;
        else if (scaledSize == 4)
            used = i != 4;
        else
            used = i < scaledSize;
        if (used)
            lines[count++] = static_cast<unsigned char>(i);
    }
    return count;
}

// Sets the positions kept for component c; returns their count.
int ChooseKept(const jpeg_decompress_struct& info, int c, TCoefficientsKept kept, unsigned char keep[DCTSIZE2])
{
    if (kept == TCoefficientsKept::DcOnly) {
        keep[0] = 0;
        return 1;
    }
    unsigned char lines[DCTSIZE];
    const int n = UsedLines(info.comp_info[c].DCT_scaled_size, lines);
    int count = 0;
    for (int r = 0; r < n; ++r)
        for (int col = 0; col < n; ++col)
            keep[count++] = static_cast<unsigned char>(lines[r] * DCTSIZE + lines[col]);
    return count;
}

int64_t RoundUp(int64_t n, int64_t m)
{
    return (n + m - 1) / m * m;
}

jvirt_barray_ptr RequestBarray(
    j_common_ptr cinfo, int poolId, boolean, JDIMENSION blocksPerRow, JDIMENSION rows, JDIMENSION maxAccess)
{
    if (poolId != JPOOL_IMAGE)
        throw EJPEG(QStringLiteral("Coefficient arrays belong to the image pool"));
    TCoefficientStore& store = StoreOf(cinfo);
    void* place = (*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, sizeof(jvirt_barray_control));
    auto* array = new (place) jvirt_barray_control; // freed with the pool; trivially destructible
    array->component = store.Requests++;
    array->rows = rows;
    array->blocksPerRow = blocksPerRow;
    array->maxAccess = maxAccess;
    array->next = store.Arrays;
    store.Arrays = array;
    return array;
}

void RealizeArrays(j_common_ptr cinfo)
{
    TCoefficientStore& store = StoreOf(cinfo);
    store.RealizeOthers(cinfo);
    const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    for (jvirt_barray_control* a = store.Arrays; a; a = a->next) {
        if (a->values)
            continue;
        // libjpeg asks for one array per component, in component order; anything else is not
        // the decode this store was made for.
        if (!dinfo->is_decompressor || a->component >= dinfo->num_components)
            throw ECoefficientStoreGivesUp();
        const jpeg_component_info& comp = dinfo->comp_info[a->component];
        if (a->blocksPerRow != RoundUp(comp.width_in_blocks, comp.h_samp_factor)
            || a->rows != RoundUp(comp.height_in_blocks, comp.v_samp_factor))
            throw ECoefficientStoreGivesUp();
        a->kept = ChooseKept(*dinfo, a->component, store.Kept, a->keep);
        for (int i = 0; i < a->kept; ++i)
            a->keptBits |= uint64_t(1) << a->keep[i];
        const size_t cells = size_t(a->rows) * a->blocksPerRow;
        const size_t valueBytes = cells * size_t(a->kept) * sizeof(JCOEF);
        a->values = static_cast<JCOEF*>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, valueBytes));
        std::memset(a->values, 0, valueBytes); // the arrays libjpeg asks for start zeroed
        if (store.Kept == TCoefficientsKept::OutputUses && a->kept < DCTSIZE2) {
            a->nonZero
                = static_cast<uint64_t*>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, cells * sizeof(uint64_t)));
            std::memset(a->nonZero, 0, cells * sizeof(uint64_t));
        }
        a->blocks = static_cast<JBLOCKROW>(
            (*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, size_t(a->maxAccess) * a->blocksPerRow * sizeof(JBLOCK)));
        a->window = static_cast<JBLOCKARRAY>(
            (*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, size_t(a->maxAccess) * sizeof(JBLOCKROW)));
    }
}

// Takes what the decoder wrote into the window back into the store.
void TakeBackWindow(jvirt_barray_control& a)
{
    const JDIMENSION perRow = a.blocksPerRow;
    for (JDIMENSION r = 0; r < a.windowRows; ++r) {
        const size_t first = size_t(a.windowStart + r) * perRow;
        const JBLOCKROW row = a.blocks + size_t(r) * perRow;
        JCOEF* values = a.values + first * size_t(a.kept);
        for (JDIMENSION b = 0; b < perRow; ++b) {
            const JCOEF* block = row[b];
            for (int i = 0; i < a.kept; ++i)
                values[i] = block[a.keep[i]];
            values += a.kept;
            // Only an AC scan makes positions outside the kept ones non-zero.
            if (a.nonZero && a.windowInAcScan) {
                uint64_t nonZero = 0;
                for (int i = 0; i < DCTSIZE2; ++i)
                    nonZero |= uint64_t(block[i] != 0) << i;
                a.nonZero[first + b] |= nonZero & ~a.keptBits;
            }
        }
    }
}

void FillWindow(jvirt_barray_control& a, JDIMENSION startRow, JDIMENSION rows)
{
    const JDIMENSION perRow = a.blocksPerRow;
    std::memset(a.blocks, 0, size_t(rows) * perRow * sizeof(JBLOCK));
    for (JDIMENSION r = 0; r < rows; ++r) {
        const size_t first = size_t(startRow + r) * perRow;
        const JBLOCKROW row = a.blocks + size_t(r) * perRow;
        const JCOEF* values = a.values + first * size_t(a.kept);
        for (JDIMENSION b = 0; b < perRow; ++b) {
            JCOEF* block = row[b];
            for (int i = 0; i < a.kept; ++i)
                block[a.keep[i]] = values[i];
            values += a.kept;
            if (a.nonZero)
                for (uint64_t bits = a.nonZero[first + b]; bits; bits &= bits - 1)
                    block[std::countr_zero(bits)] = NonZeroMark;
        }
        a.window[r] = row;
    }
}

JBLOCKARRAY AccessBarray(j_common_ptr cinfo, jvirt_barray_ptr a, JDIMENSION startRow, JDIMENSION rows, boolean writable)
{
    if (!a->values || rows > a->maxAccess || startRow > a->rows || rows > a->rows - startRow)
        throw EJPEG(QStringLiteral("Bogus virtual array access"));
    const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    const bool acScan = writable && dinfo->Ss > 0;
    if (acScan && StoreOf(cinfo).Kept == TCoefficientsKept::DcOnly) {
        // An AC scan has one component; whether its coefficients reach the output depends on
        // the size of that component's inverse DCT.
        if (dinfo->comps_in_scan != 1 || dinfo->cur_comp_info[0]->DCT_scaled_size > 1)
            throw ECoefficientStoreGivesUp();
    }
    if (a->windowWritable)
        TakeBackWindow(*a);
    // libjpeg's own arrays hold the whole picture, and its block smoothing reads one block row
    // (of the component's sampling) past what it asks for when it outputs the second row of
    // MCUs: a window for reading covers that row too.
    JDIMENSION filled = rows;
    if (!writable) {
        const JDIMENSION extra = JDIMENSION(dinfo->comp_info[a->component].v_samp_factor);
        filled = std::min({rows + extra, a->maxAccess, a->rows - startRow});
    }
    FillWindow(*a, startRow, filled);
    a->windowStart = startRow;
    a->windowRows = filled;
    a->windowWritable = writable;
    a->windowInAcScan = acScan;
    return a->window;
}

} // namespace

int64_t CoefficientStoreBytes(const jpeg_decompress_struct& info, TCoefficientsKept kept)
{
    int64_t bytes = 0;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info& comp = info.comp_info[c];
        const int64_t perRow = RoundUp(comp.width_in_blocks, comp.h_samp_factor);
        const int64_t cells = perRow * RoundUp(comp.height_in_blocks, comp.v_samp_factor);
        unsigned char keep[DCTSIZE2];
        const int count = ChooseKept(info, c, kept, keep);
        bytes += cells * count * int64_t(sizeof(JCOEF));
        if (kept == TCoefficientsKept::OutputUses && count < DCTSIZE2)
            bytes += cells * int64_t(sizeof(uint64_t));
        // The window: up to five block rows of the component's sampling (block smoothing).
        bytes += perRow * 5 * comp.v_samp_factor * int64_t(sizeof(JBLOCK));
    }
    return bytes;
}

void TCoefficientStore::Install(jpeg_decompress_struct& info, TCoefficientsKept kept)
{
    Kept = kept;
    RealizeOthers = info.mem->realize_virt_arrays;
    info.client_data = this;
    info.mem->request_virt_barray = RequestBarray;
    info.mem->realize_virt_arrays = RealizeArrays;
    info.mem->access_virt_barray = AccessBarray;
}
