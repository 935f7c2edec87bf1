// What the game's screens look like, as design-space boxes and the colours that fill them.
import { colouredNear, hsv } from './canvas.js';

export const light = (rgb) => {
  const c = hsv(rgb);
  return c.value > 0.7 && c.saturation < 0.25;
};
export const white = (rgb) => rgb[0] > 200 && rgb[1] > 200 && rgb[2] > 180;
export const red = colouredNear(355, 20);

// The menu: its PLAY button, orange, centred on (360, 500).
export const playButton = { box: { x: 280, y: 480, width: 160, height: 40 }, colour: colouredNear(28, 20), at: { x: 360, y: 500 } };
export const soundButton = { box: { x: 490, y: 270, width: 60, height: 60 }, at: { x: 520, y: 300 } };

// The play screen's head-up display: heart, health bar, level and score labels, pause button.
export const hud = {
  heart: { box: { x: 12, y: 1130, width: 40, height: 40 }, colour: red, least: 0.1 },
  // Its left end: the green fill shrinks to the left as the plane loses health.
  healthBar: { box: { x: 90, y: 1143, width: 60, height: 14 }, colour: colouredNear(120, 35), least: 0.5 },
  level: { box: { x: 30, y: 1085, width: 155, height: 35 }, colour: light, least: 0.12 },
  score: { box: { x: 30, y: 1015, width: 160, height: 35 }, colour: light, least: 0.12 },
  pause: { box: { x: 625, y: 1105, width: 50, height: 50 }, colour: colouredNear(210, 25), least: 0.4 },
};
export const pauseButtonAt = { x: 650, y: 1130 };

// Where the plane flies: a band over the bottom of the screen; its body and flame are the whitest there.
export const planeBand = { x: 0, y: 90, width: 720, height: 200 };

// The pause panel's close button, red, sits at its top right corner, which moves with the frame's shape.
export const closeButtonArea = { x: 500, y: 680, width: 200, height: 200 };
