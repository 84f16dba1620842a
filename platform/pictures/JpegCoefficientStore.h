#pragma once
// Coefficient stores for scaled decodes of JPEG files of several scans. Used by the JPEG codec
// only.
//
// libjpeg keeps the coefficients of such a file in whole-picture arrays, 128 bytes per 8x8
// block: about 72 MB for a 24 MP photo, allocated and zeroed before the first scan is read, at
// any output scale. A scaled output reads only part of each block: libjpeg's inverse DCT for
// n/8 takes the top-left n x n coefficients (the reduced 2x2 and 4x4 ones skip a few rows and
// columns instead), and a thumbnail that stops after the DC scans reads one coefficient per
// block. A store keeps just those, and shows libjpeg a window of full blocks for the rows it asks
// for through the memory manager's virtual-array methods, which a program may replace.
//
// One decoder thread; the store lives as long as the decompressor it is installed in.

#include <cstdio> // jpeglib.h needs FILE and size_t declared first
#include <jpeglib.h>

#include <cstdint>

// What a store keeps of each block.
enum class TCoefficientsKept {
    // The DC coefficient only (2 bytes a block), for a 1/8 image of a progressive file that
    // stops after its DC scans. An AC scan whose coefficients the output would use (a component
    // output with a larger inverse DCT in place of upsampling, as chroma at 1/8 of a 4:2:0
    // picture) makes the store give up (ECoefficientStoreGivesUp).
    DcOnly,
    // The coefficients the scaled output uses, exactly, plus one bit for every other position
    // telling whether it holds a non-zero value: refinement scans of progressive files are coded
    // relative to which coefficients are already non-zero, so that must survive for the scans
    // to be read right. At 3/8 of a 4:2:0 photo: about 26 bytes a luma block.
    OutputUses,
};

// The store cannot serve this decode; the caller decodes again another way.
struct ECoefficientStoreGivesUp { };

// The bytes a store of that kind takes for the decode set up in info (output scale chosen and
// jpeg_calc_output_dimensions called).
int64_t CoefficientStoreBytes(const jpeg_decompress_struct& info, TCoefficientsKept kept);

// Installed in one decompressor (its client_data) before jpeg_start_decompress; must outlive
// the decode. Its arrays live in libjpeg's image pool and go with it.
struct TCoefficientStore {
    void Install(jpeg_decompress_struct& info, TCoefficientsKept kept);

    TCoefficientsKept Kept = TCoefficientsKept::DcOnly;
    void (*RealizeOthers)(j_common_ptr) = nullptr; // libjpeg's own, for its other arrays
    jvirt_barray_control* Arrays = nullptr; // in the order requested, which is component order
    int Requests = 0;
};
