#include "pictures/JpegCoefficientStore.h"

#include "pictures/JpegCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    signed char keptAt[DCTSIZE2] = {}; // index in keep of each position, -1 where not kept
    JCOEF* values = nullptr; // rows x blocksPerRow x kept
    uint64_t* nonZero = nullptr; // per block: positions not kept that hold a non-zero value
    JBLOCKROW blocks = nullptr; // the window: maxAccess rows of blocks
    JBLOCKARRAY window = nullptr;
    JDIMENSION windowStart = 0;
    JDIMENSION windowRows = 0;
    bool windowWritable = false;
    // What a writable window was filled with: the scan's spectral band, the only positions its
    // decoder reads or writes; the kept ones among them (position, index in values), and a
    // mask of the others.
    int keptInBand = 0;
    unsigned char bandKept[DCTSIZE2][2] = {};
    uint64_t bandOthers = 0;
    jvirt_barray_control* next = nullptr;
};

namespace {

// Stands for a non-zero coefficient that the output does not use. Refinement scans only ask
// whether it is zero (and arithmetic coding whether value >> Al is: -1 stays -1); its own
// value is never output.
constexpr JCOEF NonZeroMark = -1;

// The natural (row-major) position of each coefficient in zigzag order, as scans code them.
constexpr unsigned char ZigzagToNatural[DCTSIZE2] = {0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26,
    33, 40, 48, 41, 34, 27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
    58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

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
        std::fill_n(a->keptAt, DCTSIZE2, static_cast<signed char>(-1));
        for (int i = 0; i < a->kept; ++i)
            a->keptAt[a->keep[i]] = static_cast<signed char>(i);
        const size_t cells = size_t(a->rows) * a->blocksPerRow;
        const size_t valueBytes = cells * size_t(a->kept) * sizeof(JCOEF);
        a->values = static_cast<JCOEF*>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, valueBytes));
        std::memset(a->values, 0, valueBytes); // the arrays libjpeg asks for start zeroed
        if (store.Kept == TCoefficientsKept::OutputUses && a->kept < DCTSIZE2) {
            a->nonZero
                = static_cast<uint64_t*>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, cells * sizeof(uint64_t)));
            std::memset(a->nonZero, 0, cells * sizeof(uint64_t));
        }
        // Filled in part from here on (see FillWindow); what is never filled stays defined.
        const size_t windowBytes = size_t(a->maxAccess) * a->blocksPerRow * sizeof(JBLOCK);
        a->blocks = static_cast<JBLOCKROW>((*cinfo->mem->alloc_large)(cinfo, JPOOL_IMAGE, windowBytes));
        std::memset(a->blocks, 0, windowBytes);
        a->window = static_cast<JBLOCKARRAY>(
            (*cinfo->mem->alloc_small)(cinfo, JPOOL_IMAGE, size_t(a->maxAccess) * sizeof(JBLOCKROW)));
    }
}

// The positions of a block that hold a non-zero coefficient.
uint64_t NonZeroPositions(const JCOEF* block)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    uint64_t zeros = 0;
    for (int i = 0; i < DCTSIZE2 / 16; ++i) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i + 8));
        const __m128i packed = _mm_packs_epi16(_mm_cmpeq_epi16(low, zero), _mm_cmpeq_epi16(high, zero));
        zeros |= uint64_t(uint32_t(_mm_movemask_epi8(packed))) << (16 * i);
    }
    return ~zeros;
#else
    uint64_t nonZero = 0;
    for (int i = 0; i < DCTSIZE2; ++i)
        nonZero |= uint64_t(block[i] != 0) << i;
    return nonZero;
#endif
}

// Takes what the decoder wrote into a writable window back into the store.
void TakeBackWindow(jvirt_barray_control& a)
{
    const JDIMENSION perRow = a.blocksPerRow;
    for (JDIMENSION r = 0; r < a.windowRows; ++r) {
        const size_t first = size_t(a.windowStart + r) * perRow;
        const JBLOCKROW row = a.blocks + size_t(r) * perRow;
        for (JDIMENSION b = 0; b < perRow; ++b) {
            const JCOEF* block = row[b];
            JCOEF* values = a.values + (first + b) * size_t(a.kept);
            for (int i = 0; i < a.keptInBand; ++i)
                values[a.bandKept[i][1]] = block[a.bandKept[i][0]];
            if (a.nonZero && a.bandOthers)
                a.nonZero[first + b] |= NonZeroPositions(block) & a.bandOthers;
        }
    }
}

// A window for reading: the kept coefficients, which are all any output reads. A window for a
// scan to write: its band, with the coefficients not kept zero or marked non-zero.
void FillWindow(jvirt_barray_control& a, JDIMENSION startRow, JDIMENSION rows, bool writable)
{
    const JDIMENSION perRow = a.blocksPerRow;
    for (JDIMENSION r = 0; r < rows; ++r) {
        const size_t first = size_t(startRow + r) * perRow;
        const JBLOCKROW row = a.blocks + size_t(r) * perRow;
        for (JDIMENSION b = 0; b < perRow; ++b) {
            JCOEF* block = row[b];
            const JCOEF* values = a.values + (first + b) * size_t(a.kept);
            if (!writable) {
                for (int i = 0; i < a.kept; ++i)
                    block[a.keep[i]] = values[i];
                continue;
            }
            if (a.bandOthers) {
                std::memset(block, 0, sizeof(JBLOCK));
                if (a.nonZero)
                    for (uint64_t bits = a.nonZero[first + b] & a.bandOthers; bits; bits &= bits - 1)
                        block[std::countr_zero(bits)] = NonZeroMark;
            }
            for (int i = 0; i < a.keptInBand; ++i)
                block[a.bandKept[i][0]] = values[a.bandKept[i][1]];
        }
        a.window[r] = row;
    }
}

JBLOCKARRAY AccessBarray(j_common_ptr cinfo, jvirt_barray_ptr a, JDIMENSION startRow, JDIMENSION rows, boolean writable)
{
    if (!a->values || rows > a->maxAccess || startRow > a->rows || rows > a->rows - startRow)
        throw EJPEG(QStringLiteral("Bogus virtual array access"));
    const auto* dinfo = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (writable && dinfo->Ss > 0 && StoreOf(cinfo).Kept == TCoefficientsKept::DcOnly) {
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
    if (writable) {
        // A sequential scan writes every position, whatever its band says.
        const int from = dinfo->progressive_mode ? std::clamp(dinfo->Ss, 0, DCTSIZE2 - 1) : 0;
        const int to = dinfo->progressive_mode ? std::clamp(dinfo->Se, from, DCTSIZE2 - 1) : DCTSIZE2 - 1;
        a->keptInBand = 0;
        a->bandOthers = 0;
        for (int k = from; k <= to; ++k) {
            const int p = ZigzagToNatural[k];
            if (a->keptAt[p] >= 0) {
                a->bandKept[a->keptInBand][0] = static_cast<unsigned char>(p);
                a->bandKept[a->keptInBand][1] = static_cast<unsigned char>(a->keptAt[p]);
                ++a->keptInBand;
            } else {
                a->bandOthers |= uint64_t(1) << p;
            }
        }
    } else {
        const JDIMENSION extra = JDIMENSION(dinfo->comp_info[a->component].v_samp_factor);
        filled = std::min({rows + extra, a->maxAccess, a->rows - startRow});
    }
    FillWindow(*a, startRow, filled, writable);
    a->windowStart = startRow;
    a->windowRows = filled;
    a->windowWritable = writable;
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
