#pragma once
// A small writer of SVG drawings: rectangles, lines and text in user units, with the
// text escaped. Enough for charts a designer opens in a browser.
#include <string>

namespace Project::Sim {

class SvgWriter {
 public:
  SvgWriter(double width, double height);
  void Rect(double x, double y, double w, double h, const std::string& fill, const std::string& stroke = "none");
  void Line(double x1, double y1, double x2, double y2, const std::string& stroke, double width = 1,
            bool dashed = false);
  /// anchor: "start", "middle" or "end".
  void Text(double x, double y, const std::string& text, double size = 12, const std::string& anchor = "start",
            const std::string& fill = "#222");
  /// The finished document.
  std::string Str() const;

  static std::string Escaped(const std::string& text);

 private:
  double _width, _height;
  std::string _body;
};

}  // namespace Project::Sim
