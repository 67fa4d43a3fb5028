// tally.html's script, in parts: web/build.py puts web/shared/*.js (words,
// links, WASI, marks, the plane's drawing), then the pure parts of this
// folder (instance.js, keys.js), then the others inside one function, in
// this order: state.js, model.js, text.js, runs.js, plane.js, tables.js,
// rules.js, steps.js, controls.js. This part holds what they share: the
// page's data, its bounds, the words, and the state.
//
// The model answer, compiled to WebAssembly from 모범 답안.cpp, judges every
// instance: it reads the instance's bytes exactly as they are (a file's, or
// the text box's as UTF-8), its standard output is the answer shown and its
// standard error the message. The keys of the picture are its own too: its
// gcd, exported from the same module, divides each offset. The only keys the
// page makes itself are the wrong ones of "Other gcds", labelled as not the
// exercise's.
const $ = (id) => document.getElementById(id);
const data = JSON.parse($("data").textContent);  // the samples and the words, put in by web/build.py
const DRAWN = 2000;      // the most points drawn; a larger instance is drawn with a sample
const RAYS = 20;         // the most keys drawn with their rays
const ROWS = 20;         // the most rows of each table
const WHOLE = 64 << 10;  // an instance up to this many bytes is all in the text box; a larger one by windows
const WINDOW = 1000;     // the lines of a window
const LINK = 4096;       // the most bytes of an instance that a link carries
const HISTORY = 64 << 20;  // the bytes kept for undo

// Everything the page knows that changes, each part's under its name.
const state = {
  lang: /^ko\b/i.test(navigator.language || "") ? "ko" : "en",
  rule: "exercise",          // the rule of the keys shown (Keys.RULES)
  model: { wasm: null, gcd: null },  // model.js: the module, and its gcd
  // text.js: the instance and its undo
  doc: new Uint8Array(0),    // the bytes the model answer reads: never changed in place
  undos: [], redos: [],
  group: null,               // an edit that goes on (a drag, typing): {id, base}
  // the text box: all of a small instance, a window of lines of a large one
  text: { top: 0, from: 0, to: 0, value: "", style: "lf", all: false, editable: true,
          lines: null, linesOf: null, styleOf: null, styleIs: "lf",  // caches of the line starts and the line ends' kind
          typed: 0, typing: 0, typedKey: false },                        // the run of keystrokes that is one step of undo
  // runs.js: the model answer's runs
  good: null,                // the last instance the model answer accepted, analysed
  run: { dirty: false, plan: null, busy: false },  // the text to check; an edit of the plane to try; a run under way
  said: { text: "", timer: 0 },  // what the live region said last, and its pause
  // plane.js
  size: 600,                 // the plane's width in CSS pixels, which its viewBox follows
  view: null,                // the square of the plane that is shown: {xl, yl, span}
  looks: new Map(),          // each key's look ("a,b" -> j), kept while the instance is edited
  refTo: null,               // where the reference point goes: [x, y], before the model answer has answered
  cur: 0,                    // the point that the keyboard is on
  shown: null,               // the key that stands out ("a,b"), or null
  picked: null,              // the key picked in the table or with Enter, which stays shown
  drawn: [],                 // the points drawn
  drag: { id: null, moved: false, count: 0, frame: 0 },  // a drag of the reference point; the pointer's next frame
  // steps.js
  steps: { i: null, counts: new Map(), hist: [0], best: 0, timer: 0 },
};

const w = Words.speaker(data.words, () => state.lang);  // w(key, {placeholder: value}): web/shared/words.js
const grouped = (n) => n.toLocaleString("en-US");
const pair = (a, b) => `(${a}, ${b})`;
const enc = new TextEncoder();
const ascii = (b) => String.fromCharCode.apply(null, Array.from(b));  // tally's messages are ASCII
