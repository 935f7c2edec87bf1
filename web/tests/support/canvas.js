// The game's canvas from outside: design units (720 x 1200, origin bottom left) to page points for
// touches, and screenshots of the canvas alone judged region by region. Set GW_WEB_SHOTS to a
// directory to keep the screenshots the tests waited for.
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { PNG } from 'pngjs';

const DESIGN = { width: 720, height: 1200 };

export async function canvasBox(page) {
  return page.$eval('#canvas', (canvas) => canvas.getBoundingClientRect().toJSON());
}

// The page point (CSS pixels) over design point (x, y).
export function pagePoint(box, x, y) {
  return { x: box.left + (x / DESIGN.width) * box.width, y: box.top + (1 - y / DESIGN.height) * box.height };
}

// A screenshot of the canvas's box only.
export async function shootCanvas(page, box) {
  const png = PNG.sync.read(await page.screenshot({ clip: { x: box.left, y: box.top, width: box.width, height: box.height } }));
  return new Shot(png);
}

export class Shot {
  constructor(png) {
    this.png = png;
  }

  pixel(x, y) {
    const i = (y * this.png.width + x) * 4;
    const d = this.png.data;
    return [d[i], d[i + 1], d[i + 2]];
  }

  // The pixels of a design-space box, every `step`-th on each axis.
  *pixelsIn({ x, y, width, height }, step = 2) {
    const sx = this.png.width / DESIGN.width, sy = this.png.height / DESIGN.height;
    const x0 = Math.max(0, Math.floor(x * sx)), x1 = Math.min(this.png.width, Math.ceil((x + width) * sx));
    const y0 = Math.max(0, Math.floor((DESIGN.height - y - height) * sy));
    const y1 = Math.min(this.png.height, Math.ceil((DESIGN.height - y) * sy));
    for (let py = y0; py < y1; py += step) {
      for (let px = x0; px < x1; px += step) yield { px, py, rgb: this.pixel(px, py) };
    }
  }

  // The share of a box's pixels that pass `test(rgb)`.
  share(box, test) {
    let passed = 0, all = 0;
    for (const { rgb } of this.pixelsIn(box)) {
      passed += test(rgb) ? 1 : 0;
      all += 1;
    }
    return all ? passed / all : 0;
  }

  // The share of a box's pixels that differ clearly from the same pixels of `other`.
  changedShare(other, box) {
    let changed = 0, all = 0;
    for (const { px, py, rgb } of this.pixelsIn(box)) {
      const [r, g, b] = other.pixel(px, py);
      changed += Math.abs(rgb[0] - r) + Math.abs(rgb[1] - g) + Math.abs(rgb[2] - b) > 24 ? 1 : 0;
      all += 1;
    }
    return all ? changed / all : 0;
  }

  // The design x at the middle of what passes `test` in the `span`-wide column of a box that holds
  // most of it: where a thing of that width is, whatever small bits show elsewhere.
  densestColumn(box, test, span) {
    const scale = DESIGN.width / this.png.width;
    const xs = [];
    for (const { px, rgb } of this.pixelsIn(box)) if (test(rgb)) xs.push((px + 0.5) * scale);
    const inWindow = (x) => xs.filter((at) => at >= x && at < x + span);
    let densest = [];
    for (let x = box.x; x + span <= box.x + box.width; x += 2) {
      const found = inWindow(x);
      if (found.length > densest.length) densest = found;
    }
    return densest.length ? densest.reduce((a, b) => a + b, 0) / densest.length : NaN;
  }

  // The design point at the middle of a box's pixels that pass `test`, or null when none does.
  centre(box, test) {
    let sumX = 0, sumY = 0, count = 0;
    for (const { px, py, rgb } of this.pixelsIn(box)) {
      if (!test(rgb)) continue;
      sumX += px + 0.5;
      sumY += py + 0.5;
      count += 1;
    }
    if (!count) return null;
    return {
      x: (sumX / count) * (DESIGN.width / this.png.width),
      y: DESIGN.height - (sumY / count) * (DESIGN.height / this.png.height),
    };
  }
}

// Hue in degrees (0..360) of an RGB colour, and how saturated and bright it is (0..1).
export function hsv([r, g, b]) {
  const high = Math.max(r, g, b), low = Math.min(r, g, b), span = high - low;
  let hue = 0;
  if (span > 0) {
    if (high === r) hue = ((g - b) / span) % 6;
    else if (high === g) hue = (b - r) / span + 2;
    else hue = (r - g) / span + 4;
    hue = (hue * 60 + 360) % 360;
  }
  return { hue, saturation: high ? span / high : 0, value: high / 255 };
}

export function hueDistance(a, b) {
  const d = Math.abs(a - b) % 360;
  return Math.min(d, 360 - d);
}

// A test for strongly coloured pixels near `hue`.
export function colouredNear(hue, tolerance = 25) {
  return (rgb) => {
    const c = hsv(rgb);
    return c.saturation > 0.45 && c.value > 0.35 && hueDistance(c.hue, hue) <= tolerance;
  };
}

// Keeps a shot as DIR/NAME.png when GW_WEB_SHOTS names a directory.
export function keepShot(shot, name) {
  const dir = process.env.GW_WEB_SHOTS;
  if (dir) writeFileSync(path.join(dir, `${name.replace(/[^a-z0-9]+/gi, '-')}.png`), PNG.sync.write(shot.png));
}

// Takes canvas screenshots until `ready(shot)` holds; returns that shot (kept as `what`).
export async function waitForShot(page, box, ready, { timeout = 30000, what = 'the picture' } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const shot = await shootCanvas(page, box);
    if (ready(shot)) {
      keepShot(shot, what);
      return shot;
    }
    if (Date.now() > end) throw new Error(`${what} did not show within ${timeout} ms`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}
