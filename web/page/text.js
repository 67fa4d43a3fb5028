// The instance's text: its bytes (state.doc) and undo, and the text box,
// which shows all of a small instance and a window of lines of a large one.
// Every edit is a splice of the bytes; undo keeps one splice per step.

// Makes b the instance, as one step of undo; the steps of one group (a drag,
// a run of typing) are one step.
function commit(b, id = null) {
  if (b === state.doc) return;
  const { undos } = state;
  if (id && state.group && state.group.id === id && undos.length) undos[undos.length - 1] = Instance.diff(state.group.base, b);
  else {
    state.group = id ? { id, base: state.doc } : null;
    undos.push(Instance.diff(state.doc, b));
    let kept = undos.reduce((s, e) => s + e.del.length + e.ins.length, 0);
    while (undos.length > 1 && kept > HISTORY) kept -= undos[0].del.length + undos[0].ins.length, undos.shift();
  }
  state.redos.length = 0;
  state.doc = b;
  buttons();
}
function undo(back) {
  const from = back ? state.undos : state.redos, to = back ? state.redos : state.undos;
  if (!from.length) return;
  const e = from.pop(), { splice } = Instance;
  state.doc = back ? splice(state.doc, e.at, e.ins.length, e.del) : splice(state.doc, e.at, e.del.length, e.ins);
  to.push(e);
  state.group = null;
  buttons();
  textFromDoc(e.at);
  check();
}
function buttons() {
  $("undo").disabled = !state.undos.length;
  $("redo").disabled = !state.redos.length;
}
// A new instance: a sample, a file, a link, a paste over all of it. The plane is framed anew.
function replace(b) {
  commit(b);
  state.group = null, state.view = null, state.looks = new Map();
  state.text.top = 0;
  textFromDoc(0);
  check();
}

// ---- the text box ----------------------------------------------------------------------
const text = state.text;
function lines() {
  const doc = state.doc;
  if (text.linesOf === doc) return text.lines;
  const nl = style() === "cr" ? 13 : 10, s = [0];
  for (let i = doc.indexOf(nl); i >= 0; i = doc.indexOf(nl, i + 1)) s.push(i + 1);
  s.push(doc.length);
  text.lines = s, text.linesOf = doc;
  return s;
}
// How the instance ends its lines: LF, CR LF or CR alone throughout, or a mix
// that the text box cannot hold (it makes every line end an LF).
function style() {
  const doc = state.doc;
  if (text.styleOf === doc) return text.styleIs;
  text.styleOf = doc;
  if (doc.indexOf(13) < 0) return (text.styleIs = "lf");
  let cr = 0, lf = 0, crlf = 0;
  for (let i = 0; i < doc.length; ++i) {
    if (doc[i] === 13) { ++cr; if (doc[i + 1] === 10) ++crlf; }
    else if (doc[i] === 10) ++lf;
  }
  return (text.styleIs = crlf === cr && crlf === lf ? "crlf" : !lf ? "cr" : "mixed");
}
const strict = new TextDecoder("utf-8", { fatal: true, ignoreBOM: true });
const loose = new TextDecoder("utf-8", { ignoreBOM: true });
const toText = (b, s) => {
  let t;
  try { t = strict.decode(b); } catch (e) { return null; }
  return s === "crlf" ? t.replace(/\r\n/g, "\n") : s === "cr" ? t.replace(/\r/g, "\n") : t;
};
const toBytes = (t) => enc.encode(text.style === "crlf" ? t.replace(/\n/g, "\r\n") : text.style === "cr" ? t.replace(/\n/g, "\r") : t);
const size = (b) => (b < 1 << 20 ? `${grouped(Math.round(b / 1024))} KB` : `${(b / (1 << 20)).toFixed(1)} MB`);
const bom = () => state.doc[0] === 0xef && state.doc[1] === 0xbb && state.doc[2] === 0xbf;

// Shows the instance in the text box: all of it, or the window of lines from
// text.top. `at`: a byte offset to keep in view, -1 to keep the selection.
function textFromDoc(at) {
  const ta = $("instance"), doc = state.doc, s = style(), big = doc.length > WHOLE;
  let from = 0, to = doc.length;
  if (big) {
    const ls = lines(), count = ls.length - 1;
    if (at >= 0 && (at < ls[text.top] || at > ls[Math.min(text.top + WINDOW, count)])) {
      let lo = 0, hi = count;  // the line of `at`
      while (lo < hi) { const m = (lo + hi + 1) >> 1; if (ls[m] <= at) lo = m; else hi = m - 1; }
      text.top = Math.max(0, lo - 10);
    }
    text.top = Math.max(0, Math.min(text.top, count - WINDOW));
    from = ls[text.top], to = ls[Math.min(text.top + WINDOW, count)];
    $("window-lines").textContent = w("windowLines", { a: grouped(text.top + 1), b: grouped(Math.min(text.top + WINDOW, count)),
                                                       n: grouped(count) });
    $("earlier").disabled = text.top === 0;
    $("later").disabled = text.top + WINDOW >= count;
  }
  $("window").hidden = !big;
  const part = doc.subarray(from, to);
  let t = toText(part, s);
  text.editable = t !== null && s !== "mixed";
  if (t === null) t = loose.decode(part);
  if (s === "mixed") t = t.replace(/\r\n?/g, "\n");
  text.from = from, text.to = to, text.style = s;
  if (ta.value !== t) {
    const a = ta.selectionStart, e = ta.selectionEnd, top = ta.scrollTop;
    ta.value = t;
    if (document.activeElement === ta) ta.setSelectionRange(Math.min(a, t.length), Math.min(e, t.length));
    ta.scrollTop = top;
  }
  text.value = ta.value;
  ta.readOnly = !text.editable;
  const notes = [];
  if (big) notes.push(w("windowNote", { size: size(doc.length), lines: grouped(WINDOW) }));
  if (!text.editable) notes.push(w("readonly", { why: s === "mixed" ? w("whyLines") : w("whyBytes") }));
  if (bom()) notes.push(w("bom"));
  $("text-note").textContent = notes.join(" ");
  $("fix").hidden = text.editable && !bom();
  $("save").hidden = !big;
}
// The byte offset of the text box's character offset k.
const byteAt = (k) => text.from + toBytes(text.value.slice(0, k)).length;
$("instance").addEventListener("input", (e) => {
  const ta = $("instance"), v = ta.value, o = text.value;
  if (v === o) return;
  // The one change: the common ends kept, never inside a surrogate pair.
  const m = Math.min(v.length, o.length);
  let p = 0, s = 0;
  while (p < m && v.charCodeAt(p) === o.charCodeAt(p)) ++p;
  if (p && p < m && v.charCodeAt(p - 1) >= 0xd800 && v.charCodeAt(p - 1) < 0xdc00) --p;
  while (s < m - p && v.charCodeAt(v.length - 1 - s) === o.charCodeAt(o.length - 1 - s)) ++s;
  if (s && s < m - p && v.charCodeAt(v.length - s) >= 0xdc00 && v.charCodeAt(v.length - s) < 0xe000) --s;
  const at = byteAt(p), len = toBytes(o.slice(p, o.length - s)).length, ins = toBytes(v.slice(p, v.length - s));
  const now = performance.now();
  // Keystrokes without a pause of a second are one step of undo; any other input is its own.
  const key = /^(insertText|insertLineBreak|deleteContent)/.test(e.inputType || "");
  if (!key || !text.typedKey || now - text.typed > 1000) ++text.typing;
  text.typed = now, text.typedKey = key;
  text.value = v;
  commit(Instance.splice(state.doc, at, len, ins), "type" + text.typing);
  text.to += ins.length - len;
  if (state.doc.length > WHOLE !== text.to - text.from < state.doc.length) textFromDoc(at);
  text.all = false;
  check();
});
// A paste, a drop or a large insertion handled here, not by the text box:
// over all of a large instance (Ctrl+A), or too large for the text box to hold quickly.
function insert(e, t) {
  const ta = $("instance");
  const whole = text.all && ta.selectionStart === 0 && ta.selectionEnd === ta.value.length;
  if (!whole && t.length < WHOLE / 4) return false;
  e.preventDefault();
  t = t.replace(/\r\n?/g, "\n");
  text.all = false;
  if (whole || (ta.selectionStart === 0 && ta.selectionEnd === ta.value.length && state.doc.length <= WHOLE)) {
    replace(enc.encode(t));  // a new instance, in UTF-8 with LF line ends
    return true;
  }
  const at = byteAt(ta.selectionStart), end = byteAt(ta.selectionEnd);
  commit(Instance.splice(state.doc, at, end - at, toBytes(t)));
  textFromDoc(at);
  check();
  return true;
}
$("instance").addEventListener("paste", (e) => insert(e, e.clipboardData.getData("text/plain")));
$("instance").addEventListener("beforeinput", (e) => {
  if (e.inputType === "historyUndo" || e.inputType === "historyRedo") {
    e.preventDefault();
    return undo(e.inputType === "historyUndo");
  }
  const t = e.data ?? (e.dataTransfer ? e.dataTransfer.getData("text/plain") : null);
  if (t !== null && /^insert/.test(e.inputType) && e.cancelable) return insert(e, t);
  const ta = $("instance");
  if (/^delete/.test(e.inputType) && text.all && ta.selectionStart === 0 && ta.selectionEnd === ta.value.length) {
    e.preventDefault();
    text.all = false;
    replace(new Uint8Array(0));
  }
});
$("instance").addEventListener("keydown", (e) => {
  if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "a" && state.doc.length > WHOLE) {
    text.all = true;
    $("text-note").textContent = w("allSelected");
  }
});
document.addEventListener("selectionchange", () => {
  const ta = $("instance");
  if (text.all && !(ta.selectionStart === 0 && ta.selectionEnd === ta.value.length)) text.all = false, textFromDoc(-1);
});
$("earlier").addEventListener("click", () => { text.top = Math.max(0, text.top - WINDOW); textFromDoc(-1); });
$("later").addEventListener("click", () => { text.top += WINDOW; textFromDoc(-1); });
$("go-line").addEventListener("change", (e) => {
  const k = parseInt(e.target.value, 10);
  if (k > 0) text.top = k - 1 - Math.floor(WINDOW / 2), textFromDoc(-1);
});
$("fix").addEventListener("click", () => {  // the bytes as the text box shows them
  const t = loose.decode(state.doc).replace(/\r\n?/g, "\n").replace(/^\ufeff/, "");
  text.style = "lf";
  commit(enc.encode(t));
  textFromDoc(0);
  check();
});
$("save").addEventListener("click", (e) => {
  const a = e.currentTarget;
  if (a.href.startsWith("blob:")) URL.revokeObjectURL(a.href);
  a.href = URL.createObjectURL(new Blob([state.doc], { type: "text/plain" }));
});
