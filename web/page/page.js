// Starts the game in the page: its flags from the query string, the frame from the viewport, the
// downloads with progress and readable failures, the saved data in IndexedDB, and the run's report.
// The sound needs nothing here: the game's audio code resumes its context on the first touch or key.
'use strict';

const GAME_FILES = ['gnatwing.wasm', 'gnatwing.data', 'gnatwing.js'];
// A download that receives nothing for this long has failed.
const DOWNLOAD_STALL_MS = 30000;
const FLAGS = new Set(['autoplay', 'headless', 'gallery']);
const FIXED_FRAME = { width: 720, height: 1000 };
const MAX_FRAME_SIDE = 2400;
const PORTRAIT_ASPECT = 3 / 4;
// Of the game's error output the page keeps the first lines (a bad flag's reason) and the last
// (what came just before a stop).
const STDERR_FIRST_LINES = 3;
const STDERR_LAST_LINES = 9;

const page = {
  canvas: document.getElementById('canvas'),
  loading: document.getElementById('loading'),
  message: document.getElementById('message'),
  report: document.getElementById('report'),
};
const stderrLines = { first: [], last: [], skipped: 0 };

function keepStderrLine(text) {
  if (stderrLines.first.length < STDERR_FIRST_LINES) {
    stderrLines.first.push(text);
  } else {
    stderrLines.last.push(text);
    if (stderrLines.last.length > STDERR_LAST_LINES) {
      stderrLines.last.shift();
      stderrLines.skipped += 1;
    }
  }
}

function keptStderr() {
  const gap = stderrLines.skipped ? [`(${stderrLines.skipped} more lines)`] : [];
  return [...stderrLines.first, ...gap, ...stderrLines.last].join('\n');
}

// ---- Flags and frame ---------------------------------------------------------------------------

function parseSize(text) {
  const match = /^(\d{2,4})x(\d{2,4})$/.exec(text || '');
  return match ? { width: Number(match[1]), height: Number(match[2]) } : null;
}

// The frame in pixels, chosen once: fixed for repeatable runs, else the viewport's own portrait shape.
function chooseFrame(query, viewport) {
  const asked = parseSize(query.get('window'));
  if (asked) return asked;
  if (query.has('seed')) return FIXED_FRAME;
  const width = viewport.width * viewport.pixelRatio;
  const height = viewport.height * viewport.pixelRatio;
  if (width / height <= PORTRAIT_ASPECT) {
    const scale = Math.min(1, MAX_FRAME_SIDE / height);
    return { width: Math.round(width * scale), height: Math.round(height * scale) };
  }
  const frameHeight = Math.min(Math.round(height), MAX_FRAME_SIDE);
  return { width: Math.round(frameHeight * PORTRAIT_ASPECT), height: frameHeight };
}

// Where the files are, then key=value -> --key value and a bare flag (or flag=1) -> --flag; a flag
// given twice counts as its last, so the query can point the game elsewhere.
function gameArguments(query, frame) {
  const args = ['--assets', '/assets', '--data-dir', '/data'];
  for (const [key, value] of query) {
    if (FLAGS.has(key)) {
      if (value === '' || value === '1') args.push('--' + key);
    } else if (key !== 'window') {
      args.push('--' + key, value);
    }
  }
  args.push('--window', frame.width + 'x' + frame.height);
  if (query.has('frames') && !query.has('report')) args.push('--report', '/report.json');
  return args;
}

// The canvas keeps the frame's aspect inside the viewport, with bars on the other axis.
function fitCanvas(frame) {
  const scale = Math.min(window.innerWidth / frame.width, window.innerHeight / frame.height);
  const style = document.documentElement.style;
  style.setProperty('--fit-width', (frame.width * scale) + 'px');
  style.setProperty('--fit-height', (frame.height * scale) + 'px');
}

// ---- Messages and progress ---------------------------------------------------------------------

function showMessage(text, detail) {
  page.loading.hidden = true;
  page.message.textContent = text;
  if (detail) {
    const more = document.createElement('div');
    more.className = 'detail';
    more.textContent = detail;
    page.message.appendChild(more);
  }
  page.message.hidden = false;
}

function fail(text, detail) {
  if (document.body.dataset.failed) return;  // the first failure is the cause; later ones follow from it
  document.body.dataset.failed = '1';
  showMessage(text, detail);
}

function showFailure(text) {
  fail(text, keptStderr());
}

function megabytes(bytes) {
  return (bytes / 1048576).toFixed(1);
}

function showProgress(received, total) {
  const share = total > 0 ? Math.min(1, received / total) : 0;
  page.loading.querySelector('.fill').style.width = (share * 100).toFixed(1) + '%';
  page.loading.setAttribute('aria-valuenow', String(Math.round(share * 100)));
  page.loading.querySelector('.label').textContent =
    total > 0 ? `Loading ${megabytes(received)} / ${megabytes(total)} MB` : `Loading ${megabytes(received)} MB`;
}

// ---- Downloads ---------------------------------------------------------------------------------

class DownloadError extends Error {}

// The size the body will have once decoded: a gzipped answer's Content-Length is the packed size.
function decodedLength(response) {
  const told = Number(response.headers.get('X-Decoded-Length'));
  if (told > 0) return told;
  if (response.headers.get('Content-Encoding')) return 0;
  return Number(response.headers.get('Content-Length')) || 0;
}

// One of the page's files as bytes; `progress(received, total)` while it comes.
async function download(name, progress) {
  const abort = new AbortController();
  let stall = setTimeout(() => abort.abort(), DOWNLOAD_STALL_MS);
  const keepAlive = () => {
    clearTimeout(stall);
    stall = setTimeout(() => abort.abort(), DOWNLOAD_STALL_MS);
  };
  try {
    const response = await fetch(name, { signal: abort.signal, cache: 'no-store' });
    if (!response.ok) {
      throw new DownloadError(`${name}: the server answered ${response.status} ${response.statusText}`.trim());
    }
    const total = decodedLength(response);
    const reader = response.body.getReader();
    const chunks = [];
    let received = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      keepAlive();
      chunks.push(value);
      received += value.length;
      progress(received, total);
    }
    return new Blob(chunks);
  } catch (error) {
    if (error instanceof DownloadError) throw error;
    if (abort.signal.aborted) throw new DownloadError(`${name}: no answer for ${DOWNLOAD_STALL_MS / 1000} s`);
    throw new DownloadError(`${name}: the download failed (${error.message})`);
  } finally {
    clearTimeout(stall);
  }
}

async function downloadGameFiles() {
  const received = new Map(), totals = new Map();
  const update = (name) => (bytes, total) => {
    received.set(name, bytes);
    totals.set(name, total);
    const sum = (map) => [...map.values()].reduce((a, b) => a + b, 0);
    showProgress(sum(received), totals.size === GAME_FILES.length ? sum(totals) : 0);
  };
  const blobs = await Promise.all(GAME_FILES.map((name) => download(name, update(name))));
  return Object.fromEntries(GAME_FILES.map((name, i) => [name, blobs[i]]));
}

// ---- Saved data --------------------------------------------------------------------------------

// Coalesces the game's "a write is done" calls into IndexedDB syncs, one at a time. None runs before
// the saved files were read in: a sync of the still empty folder would delete them.
const persistence = {
  loaded: false,
  running: false,
  wanted: false,
  completed: 0,

  request() {
    this.wanted = true;
    document.body.dataset.persistPending = '1';
    if (this.loaded && !this.running) this.sync();
  },

  loadedIn() {
    this.loaded = true;
    if (this.wanted) this.sync();
  },

  sync() {
    this.running = true;
    this.wanted = false;
    Module.FS.syncfs(false, (error) => {
      this.running = false;
      if (error) console.warn('saving /data failed', error);
      this.completed += 1;
      document.body.dataset.persisted = String(this.completed);
      if (this.wanted) this.sync();
      else document.body.dataset.persistPending = '0';
    });
  },
};

function mountSavedData() {
  const FS = Module.FS;
  FS.mkdir('/data');
  FS.mount(FS.filesystems.IDBFS, {}, '/data');
  Module.addRunDependency('saved-data');
  FS.syncfs(true, (error) => {
    if (error) console.warn('reading the saved data failed', error);
    persistence.loadedIn();
    Module.removeRunDependency('saved-data');
  });
}

// ---- The run -----------------------------------------------------------------------------------

function readReport() {
  try {
    page.report.textContent = Module.FS.readFile('/report.json', { encoding: 'utf8' });
  } catch (error) {
    // No --report: nothing to show.
  }
}

// A run of a set number of frames is a script's: its last frame stays on the canvas. A player who
// quit is told how to play again.
function finished(code, scripted) {
  readReport();
  document.body.dataset.finished = String(code);
  if (code !== 0) showFailure(`The game stopped with an error (code ${code}).`);
  else if (!scripted) showMessage('The game has ended. Reload the page to play again.');
}

// The time from the page's start to the end of the game's first frame: the main loop's first
// animation frame was requested while main ran, so one requested now runs right after it.
function markFirstFrame() {
  requestAnimationFrame(() => {
    document.body.dataset.firstFrameMs = String(Math.round(performance.now()));
  });
}

function preventPageGestures() {
  const stop = (event) => event.preventDefault();
  document.addEventListener('touchmove', stop, { passive: false });
  document.addEventListener('gesturestart', stop);
  document.addEventListener('dblclick', stop);
  page.canvas.addEventListener('contextmenu', stop);
}

function startScript(url) {
  const script = document.createElement('script');
  script.src = url;
  script.onerror = () => showFailure('Gnatwing could not start: gnatwing.js did not load.');
  document.body.appendChild(script);
}

async function start() {
  const query = new URLSearchParams(location.search);
  const viewport = { width: window.innerWidth, height: window.innerHeight, pixelRatio: window.devicePixelRatio || 1 };
  const frame = chooseFrame(query, viewport);
  fitCanvas(frame);
  for (const type of ['resize', 'orientationchange']) window.addEventListener(type, () => fitCanvas(frame));
  preventPageGestures();
  window.addEventListener('error', (event) => showFailure(`The game stopped: ${event.message}`));
  window.addEventListener('unhandledrejection', (event) => showFailure(`The game stopped: ${event.reason}`));
  document.addEventListener('visibilitychange', () => persistence.request());
  window.addEventListener('pagehide', () => persistence.request());

  let files;
  try {
    files = await downloadGameFiles();
  } catch (error) {
    fail('Gnatwing could not load its files. Check the connection and reload the page.', error.message);
    return;
  }
  const script = files['gnatwing.js'];
  const data = await files['gnatwing.data'].arrayBuffer();
  Object.assign(Module, {
    arguments: gameArguments(query, frame),
    wasmBinary: await files['gnatwing.wasm'].arrayBuffer(),
    getPreloadedPackage: () => data,
    mainScriptUrlOrBlob: script,
    locateFile: (path) => new URL(path, location.href).href,
  });
  startScript(URL.createObjectURL(script));
}

var Module = {
  canvas: page.canvas,
  preRun: [mountSavedData],
  postRun: [markFirstFrame],
  print: (text) => console.log(text),
  printErr: (text) => {
    console.warn(text);
    keepStderrLine(text);
  },
  onRuntimeInitialized: () => {
    page.loading.hidden = true;
  },
  onAbort: (what) => showFailure(`The game stopped: ${what}`),
  gnatwingPersist: () => persistence.request(),
  gnatwingFinished: (code) => finished(code, new URLSearchParams(location.search).has('frames')),
};

start();
