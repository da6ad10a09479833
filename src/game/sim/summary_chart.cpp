/*
 * Draws a summary as one SVG page in two blocks: a row for each win rate, then a histogram of the
 * durations below. The page height depends on the number of rows, so it is worked out before the
 * writer is made, and the lower block is placed from barsBottom and histTop. Later shapes cover
 * earlier ones, which is why the grid lines go in before the bars, and the interval marks after
 * the bar they lie on.
 */
#include "game/sim/summary_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/sim/svg_writer.h"

namespace Project::Sim {

namespace {
constexpr double WIDTH = 760;
constexpr double LABEL_WIDTH = 230;
constexpr double BAR_AREA = 420;
constexpr double ROW_HEIGHT = 18;
constexpr double TOP = 50;
constexpr double HISTOGRAM_HEIGHT = 180;
constexpr int HISTOGRAM_BINS = 20;

std::string ChartPercent(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.0f %%", v * 100);
  return buf;
}
}  // namespace

std::string SummaryChart(const Summary& s) {
  std::vector<SummaryRow> rows{s.Overall};
  rows.insert(rows.end(), s.Rows.begin(), s.Rows.end());
  // Ten rows, the overall one included, end at 50 + 18 * 10 = 230; the histogram then starts at
  // 300 and the page is 530 high.
  const double barsBottom = TOP + ROW_HEIGHT * static_cast<double>(rows.size());
  const double histTop = barsBottom + 70;
  SvgWriter svg(WIDTH, histTop + HISTOGRAM_HEIGHT + 50);

  svg.Text(WIDTH / 2, 22, "Player win rate with 95 % interval (" + std::to_string(s.Overall.Matches) + " matches)",
           15, "middle");
  const double x0 = LABEL_WIDTH;
  // Maps a rate from 0 to 1 onto the bar area: 0.5 lands at 230 + 0.5 * 420 = 440.
  auto xAt = [&](double rate) { return x0 + rate * BAR_AREA; };
  for (double tick : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    svg.Line(xAt(tick), TOP - 6, xAt(tick), barsBottom, tick == 0.5 ? "#888" : "#ddd", 1, tick == 0.5);
    svg.Text(xAt(tick), TOP - 10, ChartPercent(tick), 10, "middle", "#666");
  }
  std::string lastGroup;
  for (size_t i = 0; i < rows.size(); ++i) {
    const SummaryRow& r = rows[i];
    double y = TOP + ROW_HEIGHT * static_cast<double>(i);
    // A separator goes in wherever the group changes from the row before, so the rows of one group
    // have to arrive next to each other.
    if (r.Group != lastGroup) {
      if (i > 0) svg.Line(8, y, WIDTH - 8, y, "#eee");
      lastGroup = r.Group;
    }
    svg.Text(x0 - 8, y + 13, r.Group + ": " + r.Value, 11, "end");
    svg.Rect(x0, y + 3, r.WinRate() * BAR_AREA, ROW_HEIGHT - 6, r.Group == "all" ? "#3a7bd5" : "#7fb2f0");
    auto [lo, hi] = r.Interval();
    svg.Line(xAt(lo), y + ROW_HEIGHT / 2, xAt(hi), y + ROW_HEIGHT / 2, "#123", 1.5);
    svg.Line(xAt(lo), y + 4, xAt(lo), y + ROW_HEIGHT - 4, "#123", 1.5);
    svg.Line(xAt(hi), y + 4, xAt(hi), y + ROW_HEIGHT - 4, "#123", 1.5);
    svg.Text(xAt(1) + 8, y + 13, ChartPercent(r.WinRate()) + "  n=" + std::to_string(r.Matches), 10, "start", "#444");
  }

  svg.Text(WIDTH / 2, histTop - 20, "Match durations (game seconds)", 15, "middle");
  float longest = s.Durations.empty() ? 1.f : *std::max_element(s.Durations.begin(), s.Durations.end());
  // Bins are whole seconds wide and at least 1: a longest match of 130 s gives ceil(6.5) = 7, so
  // the axis ends at 140.
  double binWidth = std::max(1.0, std::ceil(static_cast<double>(longest) / HISTOGRAM_BINS));
  std::vector<int> bins(HISTOGRAM_BINS, 0);
  // A longest match of exactly 140 s would give 140 / 7 = 20, one past the last bin, so it is
  // counted in bin 19.
  for (float d : s.Durations) bins[std::min<size_t>(static_cast<size_t>(d / binWidth), HISTOGRAM_BINS - 1)] += 1;
  // At least 1, so that a summary without matches does not divide by zero below.
  int tallest = std::max(1, *std::max_element(bins.begin(), bins.end()));
  const double hx = 60, hw = WIDTH - 120, bottom = histTop + HISTOGRAM_HEIGHT;
  svg.Line(hx, bottom, hx + hw, bottom, "#444");
  for (int b = 0; b < HISTOGRAM_BINS; ++b) {
    double h = HISTOGRAM_HEIGHT * bins[static_cast<size_t>(b)] / tallest;
    double x = hx + hw * b / HISTOGRAM_BINS;
    svg.Rect(x + 1, bottom - h, hw / HISTOGRAM_BINS - 2, h, "#e89b3c");
    if (bins[static_cast<size_t>(b)] > 0)
      svg.Text(x + hw / HISTOGRAM_BINS / 2, bottom - h - 3, std::to_string(bins[static_cast<size_t>(b)]), 9, "middle");
    if (b % 4 == 0) svg.Text(x, bottom + 14, std::to_string(static_cast<int>(b * binWidth)), 10, "middle", "#666");
  }
  svg.Text(hx + hw, bottom + 14, std::to_string(static_cast<int>(HISTOGRAM_BINS * binWidth)), 10, "middle", "#666");
  return svg.Str();
}

}  // namespace Project::Sim
