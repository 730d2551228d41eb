/*
 * Decodes PNG files into mapped memory and sends the part that shows to an SDL texture. decodePng
 * takes rows from a PngReader through one small buffer, and setRow copies just the stretch between
 * the outermost pixels that are not clear, widening ink as it goes. inked and isOpaque therefore
 * describe the image only once its last row is in, and copyTo takes its starting point from inked.
 */
#include "host/Pixels.h"

#include <png.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/Device.h"

namespace host {
namespace {

constexpr uint32_t kLargestSide = 4096;

// Reads a PNG file row by row as RGBA. libpng's complaints become exceptions instead of lines of its own.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& path) : path(path), file(std::fopen(path.c_str(), "rb")) {
        if (!file) throw engine::AssetError(path, std::strerror(errno));
        guarded([this] {
            png_init_io(state.png, file.get());
            png_set_user_limits(state.png, kLargestSide, kLargestSide);
            png_set_option(state.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);  // the chunks' own checksums are enough
            png_read_info(state.png, state.info);
            if (png_get_interlace_type(state.png, state.info)) png_error(state.png, "the image is interlaced");
            // Palette, grey, 16-bit and alpha-less files all come out as four 8-bit channels, so a
            // row fits an array of SDL_Color.
            png_set_expand(state.png);
            png_set_strip_16(state.png);
            png_set_gray_to_rgb(state.png);
            png_set_add_alpha(state.png, 0xff, PNG_FILLER_AFTER);
        });
    }

    int width() const { return png_get_image_width(state.png, state.info); }
    int height() const { return png_get_image_height(state.png, state.info); }
    void readRow(SDL_Color* row) {
        guarded([&] { png_read_row(state.png, &row->r, nullptr); });
    }
    void readEnd() {
        guarded([this] { png_read_end(state.png, nullptr); });
    }

private:
    // A member of its own, so that libpng's memory is freed even when PngReader's constructor
    // throws.
    struct State {
        static void fail(png_structp png, const char* reason) {
            // Copied now, as the text may lie in a stack frame that the jump abandons.
            static_cast<State*>(png_get_error_ptr(png))->complaint = reason;
            png_longjmp(png, 1);
        }
        ~State() { png_destroy_read_struct(&png, &info, nullptr); }

        std::string complaint;
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, fail, [](png_structp, const char*) {});
        png_infop info = png_create_info_struct(png);
    };

    // libpng reports failure by jumping back to this setjmp, which then returns 1, and the
    // exception starts here, outside the C code. The calls must hold no object with a destructor,
    // since the jump would skip it.
    void guarded(const auto& calls) {
        if (setjmp(png_jmpbuf(state.png))) throw engine::AssetError(path, state.complaint);
        calls();
    }

    std::filesystem::path path;
    Owned<FILE, std::fclose> file;
    State state;
};

}  // namespace

// Mapped memory is clear from the start, costs nothing until it is written to, and is given back whole.
Pixels::Pixels(int width, int height) : whole{0, 0, width, height} {
    const size_t bytes = sizeof(SDL_Color) * width * height;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    madvise(memory, bytes, MADV_HUGEPAGE);  // far fewer page faults, where the system has large pages
    colours = {static_cast<SDL_Color*>(memory), Unmap{bytes}};
}

void Pixels::Unmap::operator()(SDL_Color* memory) const {
    munmap(memory, bytes);
}

void Pixels::setRow(int y, const SDL_Color* row) {
    opaque = opaque && std::all_of(row, row + whole.w, [](SDL_Color pixel) { return pixel.a == 255; });
    int first = 0, last = whole.w - 1;
    while (first <= last && row[first].a == 0) ++first;
    while (first <= last && row[last].a == 0) --last;
    // A clear row is left unwritten, so it would not erase an earlier row at the same y.
    if (first > last) return;
    const SDL_Rect inRow{first, y, last - first + 1, 1};
    SDL_UnionRect(&ink, &inRow, &ink);
    std::copy_n(row + first, inRow.w, &colours[y * whole.w + first]);
}

SDL_Rect Pixels::inked() const {
    // Clipping keeps the margin inside the image; with no ink, part stays empty. Of 1024 x 768, a
    // part of 1000 x 700 is over 85 percent and gives the whole; one of 900 x 700 is cut out.
    const SDL_Rect padded{ink.x - 1, ink.y - 1, ink.w + 2, ink.h + 2};
    SDL_Rect part{};
    if (!SDL_RectEmpty(&ink)) SDL_IntersectRect(&padded, &whole, &part);
    // A narrow margin is not worth cutting off.
    return part.w * part.h > whole.w * whole.h * 0.85 ? whole : part;
}

bool Pixels::copyTo(SDL_Texture* texture) const {
    const SDL_Rect part = inked();
    // The pitch is that of the whole image, so SDL steps over the margins from row to row.
    return SDL_UpdateTexture(texture, nullptr, &colours[part.y * whole.w + part.x], whole.w * sizeof(SDL_Color)) == 0;
}

engine::Size readPngSize(const std::filesystem::path& file) {
    const PngReader png(file);
    return {double(png.width()), double(png.height())};
}

Pixels decodePng(const std::filesystem::path& file) {
    PngReader png(file);
    Pixels pixels(png.width(), png.height());
    std::vector<SDL_Color> row(png.width());
    for (int y = 0; y < png.height(); ++y) {
        png.readRow(row.data());
        pixels.setRow(y, row.data());
    }
    // Reading on makes a file that is cut short after its last row fail too.
    png.readEnd();
    return pixels;
}

}  // namespace host
