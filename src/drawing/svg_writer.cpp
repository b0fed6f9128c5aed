/*
 * Writes a LogDrawing as SVG text. SvgStartOf writes the XML declaration, the sized svg element
 * and a sheet-coloured background. SvgElementOf writes one line per shape through the ElementOf
 * overload for the shape's kind, and kSvgEnd closes the document. SvgOf joins these three in that
 * order, so a caller writing the parts itself gets the same text. Numbers pass through NumberOf
 * and colours through ColourOf, so nothing depends on the locale.
 */
#include "drawing/svg_writer.h"

#include <charconv>
#include <cmath>

#include "platform/codec.h"

namespace koris {
namespace {

// Two decimals at most, without trailing zeros, and never in a locale's form.
std::string NumberOf(double value) {
  // to_chars would write inf or nan, which no SVG attribute accepts.
  if (!std::isfinite(value)) return "0";
  const double rounded = Hundredths(value);
  char buffer[64];
  // Adding 0.0 turns a negative zero into a positive one. Fixed format with two digits always
  // writes a point, so the trimming below stops at the point at the latest.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded + 0.0, std::chars_format::fixed, 2);
  std::string text(buffer, result.ptr);
  // Trailing zeros go, then a bare point: 12.50 becomes 12.5, and 3.00 becomes 3.
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string ColourOf(const Colour& colour) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text = "#";
  // Each byte becomes two lowercase hex digits, high digit first: red 255, green 0, blue 16 gives
  // #ff0010.
  for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
    text += kDigits[part >> 4];
    text += kDigits[part & 0xF];
  }
  return text;
}

// Characters XML 1.0 cannot hold become a space; the markup characters become references.
std::string EscapedText(TextView text) {
  Text clean;
  clean.reserve(text.size());
  for (const char16_t c : text) {
    // Tab and newline are below 0x20 too, so a text of several lines comes out as one line with
    // spaces.
    if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
      clean += u' ';
    } else {
      clean += c;
    }
  }
  std::string escaped;
  // Escaping after encoding can go byte by byte because these ASCII bytes never occur inside a
  // multi-byte UTF-8 sequence.
  for (const char c : EncodeUtf8(clean)) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string Attribute(const char* name, const std::string& value) {
  // The leading space lets attributes be joined straight after the tag name.
  return std::string(" ") + name + "=\"" + value + "\"";
}

std::string FontFamilies() {
  std::string families;
  // Each name is single-quoted so it can sit inside the double-quoted attribute, and sans-serif
  // comes last as the generic fall-back.
  for (const TextView family : kDrawingFontFamilies) families += "'" + EncodeUtf8(family) + "', ";
  return families + "sans-serif";
}

std::string PaintOf(const std::optional<Colour>& fill, const std::optional<Colour>& stroke,
                    double strokeWidth) {
  // An absent fill is written as none, and stroke-width is written only together with a stroke.
  std::string paint = Attribute("fill", fill ? ColourOf(*fill) : "none");
  if (stroke) {
    paint += Attribute("stroke", ColourOf(*stroke));
    paint += Attribute("stroke-width", NumberOf(strokeWidth));
  }
  return paint;
}

std::string ElementOf(const DrawnRect& rect) {
  return "<rect" + Attribute("x", NumberOf(rect.box.left)) +
         Attribute("y", NumberOf(rect.box.top)) +
         Attribute("width", NumberOf(rect.box.right - rect.box.left)) +
         Attribute("height", NumberOf(rect.box.bottom - rect.box.top)) +
         PaintOf(rect.fill, rect.stroke, rect.strokeWidth) + "/>";
}

std::string ElementOf(const DrawnPath& path) {
  std::string points;
  for (const Point& point : path.points) {
    if (!points.empty()) points += ' ';
    points += NumberOf(point.x) + "," + NumberOf(point.y);
  }
  // A closed path becomes a polygon and an open one a polyline, with the points written as
  // space-separated x,y pairs.
  return std::string(path.closed ? "<polygon" : "<polyline") + Attribute("points", points) +
         PaintOf(path.fill, path.stroke, path.strokeWidth) + "/>";
}

std::string ElementOf(const DrawnCircle& circle) {
  return "<circle" + Attribute("cx", NumberOf(circle.centre.x)) +
         Attribute("cy", NumberOf(circle.centre.y)) + Attribute("r", NumberOf(circle.radius)) +
         Attribute("fill", ColourOf(circle.fill)) + "/>";
}

std::string ElementOf(const DrawnText& text) {
  std::string element = "<text" + Attribute("x", NumberOf(text.at.x)) +
                        Attribute("y", NumberOf(text.at.y)) +
                        Attribute("font-size", NumberOf(text.size));
  // Start is SVG's default anchor, so it writes no attribute.
  if (text.anchor == TextAnchor::Middle) element += Attribute("text-anchor", "middle");
  if (text.anchor == TextAnchor::End) element += Attribute("text-anchor", "end");
  if (text.bold) element += Attribute("font-weight", "bold");
  // A default-constructed colour writes no fill, which leaves the text in SVG's default fill.
  if (!(text.colour == Colour{})) element += Attribute("fill", ColourOf(text.colour));
  return element + ">" + EscapedText(text.text) + "</text>";
}

}  // namespace

std::string SvgStartOf(const LogDrawing& frame) {
  const std::string width = NumberOf(frame.width);
  const std::string height = NumberOf(frame.height);
  // The width and height also form the viewBox, so one drawing unit is one user unit. The
  // full-size background rectangle comes first so that every shape paints over it.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"" +
         Attribute("width", width) + Attribute("height", height) +
         Attribute("viewBox", "0 0 " + width + " " + height) +
         Attribute("font-family", FontFamilies()) + ">\n<rect width=\"100%\" height=\"100%\"" +
         Attribute("fill", ColourOf(kSheetColour)) + "/>\n";
}

std::string SvgElementOf(const DrawnShape& shape) {
  return std::visit([](const auto& s) { return ElementOf(s); }, shape) + '\n';
}

std::string SvgOf(const LogDrawing& drawing) {
  std::string svg = SvgStartOf(drawing);
  for (const DrawnShape& shape : drawing.shapes) svg += SvgElementOf(shape);
  svg += kSvgEnd;
  return svg;
}

}  // namespace koris
