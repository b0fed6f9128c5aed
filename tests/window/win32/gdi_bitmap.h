#pragma once
// A bitmap of 32 bits a pixel, top row first, painted through a memory device context: what the
// GDI painter's tests paint into and read back.
#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace koris::test {

class GdiBitmap {
 public:
  GdiBitmap(int width, int height) : width_(width), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    pixels_ = static_cast<const std::uint32_t*>(bits);
    old_ = SelectObject(dc_, bitmap_);
    // Grey, so what the painter leaves shows.
    const RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  }
  ~GdiBitmap() {
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
  }
  GdiBitmap(const GdiBitmap&) = delete;
  GdiBitmap& operator=(const GdiBitmap&) = delete;

  HDC Dc() const { return dc_; }
  std::uint32_t At(int x, int y) const {
    GdiFlush();
    return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFF;
  }
  // Near black: a line, not a soil's fill.
  bool Dark(int x, int y) const {
    const std::uint32_t pixel = At(x, y);
    return (pixel & 0xFF) < 0x50 && ((pixel >> 8) & 0xFF) < 0x50 && (pixel >> 16) < 0x50;
  }

 private:
  int width_;
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
  const std::uint32_t* pixels_ = nullptr;
};

}  // namespace koris::test
