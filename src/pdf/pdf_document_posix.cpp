#include "pdf/pdf_document.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <exception>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "drawing/page_setup.h"
#include "platform/codec.h"

namespace koris {
namespace {

// Points (1/72 inch) a unit of a quarter millimetre takes.
constexpr double kPointsPerUnit = DotsPerUnit(72);
// The width of the outline that makes a text bold, in ems.
constexpr double kBoldOutline = 0.04;

// The file cairo writes into, and what its Write threw: an exception must not cross cairo's C
// code, so it waits here until cairo has returned.
struct Sink {
  WholeFile& file;
  std::exception_ptr failure;
};

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
  Sink& sink = *static_cast<Sink*>(closure);
  if (sink.failure) return CAIRO_STATUS_WRITE_ERROR;
  try {
    sink.file.Write(std::string_view(reinterpret_cast<const char*>(data), length));
  } catch (...) {
    sink.failure = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

template <typename T, void (*Free)(T*)>
struct Freed {
  void operator()(T* p) const { Free(p); }
};
using Surface = std::unique_ptr<cairo_surface_t, Freed<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Freed<cairo_t, cairo_destroy>>;
using Font = std::unique_ptr<PangoFontDescription,
                             Freed<PangoFontDescription, pango_font_description_free>>;

void GObjectUnref(PangoLayout* layout) { g_object_unref(layout); }
using Layout = std::unique_ptr<PangoLayout, Freed<PangoLayout, GObjectUnref>>;

std::string FontFamilies() {
  std::string families;
  for (const TextView family : kDrawingFontFamilies) families += EncodeUtf8(family) + ",";
  return families + "sans-serif";
}

void SetColour(cairo_t* cr, const Colour& colour) {
  cairo_set_source_rgb(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

class PagePainter {
 public:
  explicit PagePainter(cairo_t* cr) : cr_(cr), layout_(pango_cairo_create_layout(cr)) {
    // The sheet's own positions, not the ones a screen's pixels would round them to.
    PangoContext* context = pango_layout_get_context(layout_.get());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, FALSE);
    font_.reset(pango_font_description_from_string(FontFamilies().c_str()));
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  }

  void operator()(const DrawnRect& rect) {
    const Box& b = rect.box;
    cairo_rectangle(cr_, b.left, b.top, b.right - b.left, b.bottom - b.top);
    if (rect.fill) {
      SetColour(cr_, *rect.fill);
      cairo_fill_preserve(cr_);
    }
    if (rect.stroke) {
      SetColour(cr_, *rect.stroke);
      cairo_set_line_width(cr_, rect.strokeWidth);
      cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_MITER);
      cairo_stroke_preserve(cr_);
      cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    }
    cairo_new_path(cr_);
  }

  void operator()(const DrawnPath& path) {
    if (path.points.empty()) return;
    cairo_move_to(cr_, path.points[0].x, path.points[0].y);
    for (std::size_t i = 1; i < path.points.size(); ++i) {
      cairo_line_to(cr_, path.points[i].x, path.points[i].y);
    }
    if (path.closed) cairo_close_path(cr_);
    if (path.fill) {
      SetColour(cr_, *path.fill);
      cairo_fill_preserve(cr_);
    }
    SetColour(cr_, path.stroke);
    cairo_set_line_width(cr_, path.strokeWidth);
    cairo_stroke(cr_);
  }

  void operator()(const DrawnCircle& circle) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, circle.centre.x, circle.centre.y, circle.radius, 0, 2 * std::numbers::pi);
    SetColour(cr_, circle.fill);
    cairo_fill(cr_);
  }

  // The text's baseline at its point, its anchor's part of its width there.
  void operator()(const DrawnText& text) {
    if (text.text.empty() || !(text.size > 0)) return;
    pango_font_description_set_absolute_size(font_.get(), text.size * PANGO_SCALE);
    PangoLayout* layout = layout_.get();
    pango_layout_set_font_description(layout, font_.get());
    const std::string utf8 = EncodeUtf8(text.text);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    const double width = static_cast<double>(logical.width) / PANGO_SCALE;
    double x = text.at.x;
    if (text.anchor == TextAnchor::Middle) x -= width / 2;
    if (text.anchor == TextAnchor::End) x -= width;
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    SetColour(cr_, text.colour);
    cairo_move_to(cr_, x, text.at.y - baseline);
    pango_cairo_show_layout(cr_, layout);
    if (text.bold) {
      // The regular glyphs, outlined: a bold face would be a second CJK font whose outlines,
      // some 16 MB, are read whole to embed the few glyphs of the sheet's name.
      cairo_move_to(cr_, x, text.at.y - baseline);
      pango_cairo_layout_path(cr_, layout);
      cairo_set_line_width(cr_, text.size * kBoldOutline);
      cairo_stroke(cr_);
    }
    cairo_new_path(cr_);
  }

 private:
  cairo_t* cr_;
  Layout layout_;
  Font font_;
};

}  // namespace

// fontconfig and cairo keep the fonts they found and their caches for the life of the process,
// on purpose: a leak checker (the tests' builds) is told so rather than report them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libcairo.so\nleak:libpango\nleak:libglib\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

bool PdfWritable() { return true; }

void WritePdf(const PagedSheet& pages, WholeFile& file) {
  Sink sink{file, nullptr};
  const PageSize size = pages.Count() == 0 ? PageSize{} : pages.Size();
  Surface surface(cairo_pdf_surface_create_for_stream(
      WriteToSink, &sink, size.width * kPointsPerUnit, size.height * kPointsPerUnit));
  Context context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  cairo_scale(cr, kPointsPerUnit, kPointsPerUnit);
  PagePainter painter(cr);
  // Once the file or cairo has failed, the pages left are not made.
  for (std::size_t index = 0; index < pages.Count() && !sink.failure &&
                              cairo_surface_status(surface.get()) == CAIRO_STATUS_SUCCESS;
       ++index) {
    const LogDrawing page = pages.Page(index);
    cairo_pdf_surface_set_size(surface.get(), page.width * kPointsPerUnit,
                               page.height * kPointsPerUnit);
    SetColour(cr, kSheetColour);
    cairo_paint(cr);
    for (const DrawnShape& shape : page.shapes) std::visit(painter, shape);
    cairo_show_page(cr);
  }
  context.reset();
  cairo_surface_finish(surface.get());
  if (sink.failure) std::rethrow_exception(sink.failure);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(cairo_surface_status(surface.get())));
  }
}

}  // namespace koris
