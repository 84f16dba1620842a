// The references of bench/report.sh: the bare work each of our figures is compared with, done
// the plainest way, timed inside the process like ours (start-up left out). Prints one line,
// "ref_tools: <ms> ms <count>".
//
//   ref_tools dc FILE...     libjpeg decodes of each file at 1/8 scale (DC coefficients only),
//                            one after another on one thread
//   ref_tools names FOLDER   readdir of the folder, the names kept in a vector
//   ref_tools stat FOLDER    the same plus fstatat of each entry
//   ref_tools walk TREE      readdir of the tree, every folder, symbolic links not followed
#include <csetjmp>
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct ErrorJump {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Pixels decoded, or -1 for a file that failed.
long decodeDc(const char* path)
{
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return -1;
    jpeg_decompress_struct info {};
    ErrorJump error {};
    info.err = jpeg_std_error(&error.mgr);
    error.mgr.error_exit = errorExit;
    std::vector<unsigned char> row;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        return -1;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    row.resize(static_cast<size_t>(info.output_width) * info.output_components);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
    }
    const long pixels = static_cast<long>(info.output_width) * info.output_height;
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return pixels;
}

long readFolder(int dirFd, bool withStat, bool recurse, std::vector<std::string>& names)
{
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return 0;
    }
    long count = 0;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        names.emplace_back(entry->d_name);
        ++count;
        if (withStat) {
            struct stat st;
            fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW);
        }
        if (recurse && entry->d_type == DT_DIR) {
            const int sub = openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0)
                count += readFolder(sub, withStat, recurse, names);
        }
    }
    closedir(dir);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: ref_tools dc FILE... | names FOLDER | stat FOLDER | walk TREE\n");
        return 2;
    }
    const std::string mode = argv[1];
    const auto start = std::chrono::steady_clock::now();
    long count = 0;
    if (mode == "dc") {
        for (int i = 2; i < argc; ++i) {
            if (decodeDc(argv[i]) < 0) {
                std::fprintf(stderr, "ref_tools: cannot decode %s\n", argv[i]);
                return 1;
            }
            ++count;
        }
    } else if (mode == "names" || mode == "stat" || mode == "walk") {
        const int fd = open(argv[2], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            std::fprintf(stderr, "ref_tools: cannot open %s\n", argv[2]);
            return 1;
        }
        std::vector<std::string> names;
        count = readFolder(fd, mode == "stat", mode == "walk", names);
    } else {
        std::fprintf(stderr, "ref_tools: unknown mode %s\n", mode.c_str());
        return 2;
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("ref_tools: %.2f ms %ld\n", ms, count);
    return 0;
}
