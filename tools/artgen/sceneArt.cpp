#include "sceneArt.h"

#include "lcg.h"
#include "shapePainter.h"

#include <algorithm>
#include <cmath>

namespace {

struct Stop {
  float y;
  Colour colour;
};

// A vertical gradient through several stops, held beyond the first and last.
Paint stops(std::vector<Stop> list) {
  return [list = std::move(list)](float, float y) {
    if (y <= list.front().y) return list.front().colour;
    for (std::size_t i = 1; i < list.size(); ++i) {
      if (y <= list[i].y) return list[i - 1].colour.mix(list[i].colour, (y - list[i - 1].y) / (list[i].y - list[i - 1].y));
    }
    return list.back().colour;
  };
}

// A gentle ridge line: a base height with a few sine waves on top.
std::function<float(float)> ridge(float base, float a1, float f1, float a2, float f2, float phase) {
  return [=](float x) { return base + a1 * std::sin(x * f1 + phase) + a2 * std::sin(x * f2 + 2.1f * phase); };
}

// A jagged mountain line: peaks of |sin|, sharpened.
std::function<float(float)> peaks(float base, float height, float period, float phase) {
  return [=](float x) {
    const float wave = std::abs(std::sin(x / period + phase));
    return base - height * (1.0f - wave * wave) - 0.25f * height * std::abs(std::sin(x / (period * 0.37f) + phase));
  };
}

void fillScreen(RgbaImage& image, const Paint& paint) {
  ShapePainter(image).fillBelow([](float) { return 0.0f; }, paint);
}

// A pine tree of three tiers standing on (x, groundY).
void pine(ShapePainter& painter, float x, float groundY, float height, const Colour& colour) {
  const float width = height * 0.42f;
  painter.fillRoundedRect({x - height * 0.03f, groundY - height * 0.2f, height * 0.06f, height * 0.2f}, 1, solid(colour));
  for (int tier = 0; tier < 3; ++tier) {
    const float top = groundY - height + tier * height * 0.25f;
    const float bottom = top + height * 0.45f;
    const float half = width * (0.5f + 0.25f * tier) / 1.5f;
    painter.fillPolygon({{x, top}, {x + half, bottom}, {x - half, bottom}}, solid(colour));
  }
}

std::vector<Point> gem(Point c) {
  return {{c.x - 18, c.y - 6}, {c.x - 9, c.y - 17}, {c.x + 9, c.y - 17}, {c.x + 18, c.y - 6}, {c.x, c.y + 20}};
}

std::vector<Point> sparkle(Point c, float size) {
  const float w = size * 0.22f;
  return {{c.x, c.y - size}, {c.x + w, c.y - w}, {c.x + size, c.y}, {c.x + w, c.y + w},
          {c.x, c.y + size}, {c.x - w, c.y + w}, {c.x - size, c.y}, {c.x - w, c.y - w}};
}

}  // namespace

RgbaImage SceneArt::duskBackground() {
  RgbaImage image(kScreenWidth, kScreenHeight);
  ShapePainter painter(image);
  fillScreen(image, stops({{0, Colour::hex(0x0d1b3d)}, {420, Colour::hex(0x5a3f78)}, {580, Colour::hex(0xf08a5d)}}));

  Lcg random(0x5eed01u);
  for (int i = 0; i < 160; ++i) {
    const float x = random.range(0, kScreenWidth);
    const float y = random.range(0, 430);
    const float brightness = random.range(0.35f, 0.95f) * (1.0f - y / 520.0f);
    painter.softCircle({x, y}, random.range(0.3f, 1.2f), 1.2f, Colour::hex(0xfff8e8, brightness));
  }
  const Point moon{790, 150};
  painter.softCircle(moon, 36, 70, Colour::hex(0xfff4d6, 0.18f));
  painter.fillCircle(moon, 34, verticalGradient(Colour::hex(0xfffbe8), Colour::hex(0xf1ddb0), 116, 184));
  for (const auto& [dx, dy, r] : {std::tuple{-10.0f, -8.0f, 7.0f}, {12.0f, 6.0f, 5.0f}, {-4.0f, 14.0f, 4.0f}})
    painter.fillCircle({moon.x + dx, moon.y + dy}, r, solid(Colour::hex(0xc9b488, 0.25f)));

  painter.fillBelow(ridge(560, 22, 0.006f, 12, 0.017f, 0.4f), solid(Colour::hex(0x3b2f5c)));
  painter.fillBelow(ridge(625, 30, 0.0045f, 14, 0.013f, 1.7f), solid(Colour::hex(0x2a2145)));
  painter.fillBelow(ridge(695, 18, 0.008f, 9, 0.021f, 2.9f), solid(Colour::hex(0x17122b)));
  for (int i = 0; i < 28; ++i) {
    const Point p{random.range(20, kScreenWidth - 20.0f), random.range(600, 750)};
    painter.softCircle(p, 1.5f, 6, Colour::hex(0xffe27a, random.range(0.3f, 0.7f)));
  }
  return image;
}

RgbaImage SceneArt::forestBackground() {
  RgbaImage image(kScreenWidth, kScreenHeight);
  ShapePainter painter(image);
  fillScreen(image, stops({{0, Colour::hex(0x7fc0dd)}, {330, Colour::hex(0xc4e4ee)}, {520, Colour::hex(0xf6ecd0)}}));
  painter.softCircle({270, 330}, 50, 160, Colour::hex(0xfff6d0, 0.55f));
  painter.fillCircle({270, 330}, 44, solid(Colour::hex(0xfffbea, 0.9f)));

  painter.fillBelow(peaks(470, 150, 95, 0.3f), solid(Colour::hex(0x9bbccb)));
  painter.fillBelow(peaks(540, 120, 70, 1.9f), solid(Colour::hex(0x6f9aa6)));
  painter.fillBelow([](float) { return 520.0f; }, verticalGradient(Colour::hex(0xffffff, 0.0f), Colour::hex(0xffffff, 0.45f), 520, 600));

  painter.fillBelow([](float) { return 600.0f; }, verticalGradient(Colour::hex(0x5f8a73), Colour::hex(0x163023), 600, 768));

  Lcg random(0x5eed02u);
  const Colour rows[] = {Colour::hex(0x3f6b5a), Colour::hex(0x2a4d3f), Colour::hex(0x173328)};
  for (int row = 0; row < 3; ++row) {
    const float ground = 600.0f + row * 60.0f;
    for (float x = random.range(-20, 20); x < kScreenWidth + 40; x += random.range(38, 70) + row * 12)
      pine(painter, x, ground + random.range(0, 20), random.range(90, 150) + row * 45, rows[row]);
    if (row == 0)
      painter.fillBelow([](float) { return 610.0f; }, verticalGradient(Colour::hex(0xffffff, 0.35f), Colour::hex(0xffffff, 0.0f), 560, 680));
  }
  painter.fillBelow(ridge(728, 6, 0.01f, 4, 0.03f, 0.8f), solid(Colour::hex(0x10241b)));
  return image;
}

RgbaImage SceneArt::gemSheet() {
  RgbaImage image(kGemFrame * kGemFrames, kGemFrame);
  ShapePainter painter(image);
  const Point sparkles[kGemFrames] = {{-8, -10}, {6, -12}, {12, -4}, {-2, 4}};
  const float sizes[kGemFrames] = {7, 9, 6, 8};
  for (int frame = 0; frame < kGemFrames; ++frame) {
    const Point c{frame * kGemFrame + 32.0f, 32};
    const float glow = 0.5f + 0.5f * std::sin(frame * 1.5707964f);
    painter.softCircle(c, 14, 14, Colour::hex(0x7fffe0, 0.12f + 0.12f * glow));
    const std::vector<Point> outline = gem(c);
    painter.fillPolygon(outline, verticalGradient(Colour::hex(0x6ff2d8), Colour::hex(0x0e6b6f), c.y - 17, c.y + 20));
    painter.fillPolygon({{c.x - 18, c.y - 6}, {c.x + 18, c.y - 6}, {c.x, c.y + 20}}, solid(Colour::hex(0x0a4f55, 0.35f)));
    painter.fillPolygon({{c.x - 9, c.y - 17}, {c.x + 9, c.y - 17}, {c.x + 4, c.y - 6}, {c.x - 4, c.y - 6}},
                        solid(Colour::hex(0xffffff, 0.25f + 0.2f * glow)));
    painter.strokePolygon(outline, 1.5f, solid(Colour::hex(0x064045)));
    painter.line({c.x - 18, c.y - 6}, {c.x + 18, c.y - 6}, 1, solid(Colour::hex(0xbafff2, 0.7f)));
    painter.fillPolygon(sparkle({c.x + sparkles[frame].x, c.y + sparkles[frame].y}, sizes[frame]),
                        solid(Colour::hex(0xffffff, 0.95f)));
  }
  return image;
}
