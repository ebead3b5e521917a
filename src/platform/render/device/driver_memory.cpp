#include "platform/render/device/driver_memory.h"

#include <GLES3/gl3.h>

#ifdef __linux__
#include <link.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <string_view>

namespace velk {

void ReleaseCompilerMemory() {
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    const auto releaseLibrary = [](dl_phdr_info* library, std::size_t, void*) {
        if (std::string_view(library->dlpi_name).find("libLLVM") == std::string_view::npos) return 0;
        const std::size_t page = getpagesize();
        for (int i = 0; i < library->dlpi_phnum; ++i) {
            // Only what is read-only is sure to be the same in the file.
            const auto& segment = library->dlpi_phdr[i];
            if (segment.p_type != PT_LOAD || segment.p_flags & PF_W) continue;
            const std::size_t start = library->dlpi_addr + segment.p_vaddr;
            const std::size_t first = (start + page - 1) / page, last = (start + segment.p_filesz) / page;
            if (last > first) madvise(reinterpret_cast<void*>(first * page), (last - first) * page, MADV_DONTNEED);
        }
        return 0;
    };
    dl_iterate_phdr(releaseLibrary, nullptr);
    malloc_trim(0);
    // Left to itself the allocator comes to serve whole pictures from the heap, and keeps their room when they go.
    constexpr int kLargeBlock = 512 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

} // namespace velk
