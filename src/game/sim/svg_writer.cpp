/*
 * Collects SVG elements as text, one for each drawing call, and puts the header and a white
 * background around them only when the document is asked for. Elements keep the order of the
 * calls, so a later one is painted over an earlier one. Asking for the document leaves the body as
 * it is, so drawing can go on afterwards.
 */
#include "game/sim/svg_writer.h"

#include <cstdio>

namespace Project::Sim {

namespace {
// Rounds to one decimal, so 12.34 is written as 12.3.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}
}  // namespace

SvgWriter::SvgWriter(double width, double height) : _width(width), _height(height) {}

// Goes through the input once, so the ampersand of an entity just written is not escaped again.
// Text that is already escaped would be escaped twice, so callers pass it plain. The bytes of
// multi-byte UTF-8 characters match none of the cases and are copied unchanged.
std::string SvgWriter::Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

void SvgWriter::Rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke) {
  _body += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" fill=\"" + Escaped(fill) + "\" stroke=\"" + Escaped(stroke) + "\"/>\n";
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, const std::string& stroke, double width,
                     bool dashed) {
  _body += "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" + Num(y2) +
           "\" stroke=\"" + Escaped(stroke) + "\" stroke-width=\"" + Num(width) + "\"" +
           (dashed ? " stroke-dasharray=\"4 3\"" : "") + "/>\n";
}

void SvgWriter::Text(double x, double y, const std::string& text, double size, const std::string& anchor,
                     const std::string& fill) {
  _body += "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + Num(size) + "\" text-anchor=\"" +
           Escaped(anchor) + "\" fill=\"" + Escaped(fill) + "\">" + Escaped(text) + "</text>\n";
}

std::string SvgWriter::Str() const {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(_width) + "\" height=\"" + Num(_height) +
         "\" viewBox=\"0 0 " + Num(_width) + " " + Num(_height) + "\" font-family=\"sans-serif\">\n" +
         "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" + _body + "</svg>\n";
}

}  // namespace Project::Sim
