// The page's logic. The model answer, compiled to WebAssembly from 모범 답안.cpp,
// judges every instance: it reads the instance's bytes exactly as they are (a
// file's, or the text box's as UTF-8), its standard output is the answer shown
// and its standard error the message. The keys of the picture are its own too:
// its gcd, exported from the same module, divides each offset. The only keys the
// page makes itself are the wrong ones of "Other gcds", labelled as not the
// exercise's.
"use strict";

(() => {
  const $ = (id) => document.getElementById(id);
  const data = JSON.parse($("data").textContent);  // the samples, put in by web/build.py
  const DRAWN = 2000;      // the most points drawn; a larger instance is drawn with a sample
  const RAYS = 20;         // the most keys drawn with their rays
  const ROWS = 20;         // the most rows of each table
  const WHOLE = 64 << 10;  // an instance up to this many bytes is all in the text box; a larger one by windows
  const WINDOW = 1000;     // the lines of a window
  const LINK = 4096;       // the most bytes of an instance that a link carries
  const HISTORY = 64 << 20;  // the bytes kept for undo

  // ---- words ---------------------------------------------------------------------
  const WORDS = {
    en: {
      title: "Direction Tally", lang: "한국어", langCode: "ko", checkLink: "Check your solution",
      intro: "Each point gets the direction key of its offset from the reference point, divided by the " +
        "exercise's gcd: off the axes through the reference point a key is a ray, and on each axis both " +
        "halves share one key. The model answer, compiled to WebAssembly, counts them.",
      instance: "Instance, in the judge's format: x0 y0, n, then n lines x y",
      samples: "Samples:", sample: "Sample", file: "Open a file…", drop: "or drop a file on the page.",
      add: "Add a point:", addButton: "Add", answer: "Answer", undo: "Undo", redo: "Redo",
      share: "Link to this instance", link: "Link:", copied: "The link is copied.",
      copyIt: "Copy the link from the field.", tooLong: (b) => `A link carries instances of up to ${b} bytes.`,
      earlier: "Earlier lines", later: "Later lines", goTo: "Go to line",
      windowLines: (a, b, n) => `Lines ${a}–${b} of ${n}`,
      windowNote: (s) => `This instance is ${s}: the text box shows it ${WINDOW.toLocaleString("en-US")} lines at a time. ` +
        "Ctrl+A selects all of it, so that a paste replaces it.",
      allSelected: "All of the instance is selected: typing or pasting replaces all of it.",
      save: "Save the instance as a file",
      readonly: (why) => `The text box cannot show these bytes as they are (${why}); the model answer reads ` +
        "them as they are. The plane can still edit them.",
      whyBytes: "bytes that are not UTF-8", whyLines: "line ends of more than one kind",
      bom: "It starts with a byte-order mark (bytes EF BB BF), which the text box shows as nothing and tally rejects.",
      fix: "Edit as text (the bytes become the text shown)",
      plane: "The plane", hint: (s) => "Click the plane to add a point, click a point to remove it, drag the " +
        "reference point. From the keyboard: Tab to the reference point and move it with the arrow keys " +
        `(by ${s}; with Shift by 1), then Tab to the points: the arrow keys go from point to point, Home and End ` +
        "to the first and the last, Page Down and Page Up through the points of one key, Delete removes one, " +
        "Enter shows its key. Ctrl+Z undoes, Ctrl+Y redoes.",
      planeLabel: (n, k) => `${n} points on ${k} keys`, ref: "reference point", points: "points",
      pointText: (i, n, p, k, c) => `point ${i} of ${n}, ${p}, key ${k}` + (c > 1 ? `, ${c} points here` : ""),
      sampleNote: (d, n) => `Drawn with ${d} of its ${n} points, chosen by their place, and the rays of the ${RAYS} ` +
        "keys with the most points; the tables show the first rows. The answer is the model answer's, on every point.",
      someRays: (k) => `The rays of the ${RAYS} keys with the most points of ${k} are drawn.`,
      rejected: "The model answer rejects this instance; nothing is drawn.",
      stale: "The model answer rejects the text as it is: the picture is the last instance it accepted. Edit the text, or undo.",
      notNow: "The plane edits an instance the model answer accepts: edit the text or undo first.",
      refused: (what) => `Not ${what}, since the model answer rejects the instance that it would make:`,
      added: "added", removed: "removed", moved: "moved",
      badAdd: "Enter whole numbers in x and y.",
      pointsTable: (r, rule) => `Keys from the reference point ${r}, ${rule}`, point: "point", offset: "offset",
      gcd: "gcd", key: "key", keys: (rule) => `Points per key, ${rule}`, count: "points", largest: "← the largest", mark: "the largest",
      from: "the exercise's keys", split: "split", merged: "merged",
      more: (k) => `… and ${k} more`, noPoints: "No points: the answer is 0.",
      tablesTitle: "Tables",
      rulesTitle: "Other gcds", rulesLegend: "Keys by",
      rule: { exercise: "the exercise's gcd (the model answer's)", std: "std::gcd, never negative",
        signed: "Euclid on signed values", lines: "keys as lines: one sign for opposite rays",
        axes: "axes special-cased, not reduced" },
      ruleShort: { exercise: "by the model answer", std: "by std::gcd (not the exercise's)",
        signed: "by Euclid on signed values (not the exercise's)", lines: "as lines (not the exercise's)",
        axes: "axes not reduced (not the exercise's)" },
      notOurs: "Not the exercise's: the page's own JavaScript makes these keys, to show the mistake. The model answer stays the judge.",
      wrongAnswer: (a, m) => `With these keys the answer would be ${a}; the exercise's, the model answer's, is ${m}.`,
      same: "The keys are the same as the exercise's on this instance.",
      splits: (k, c, parts) => `${k} (${c} points) splits into ${parts}.`,
      merges: (k, parts) => `${k} merges ${parts}.`,
      part: (k, c) => `${k}: ${c}`,
      andMore: (k) => `… and ${k} more.`,
      stepsTitle: "Step by step", stepStart: "Start", stepBack: "Back", stepPlay: "Play", stepPause: "Pause",
      stepNext: "Step", stepEnd: "To the end", speed: "Points per second",
      stepNone: "Press Start or Step to count the points one at a time.",
      stepAt: (i, n, p, d) => `Point ${i} of ${n}: ${p}, offset ${d}.`,
      euclid: (chain, g) => `Euclid: ${chain} → gcd ${g}.`,
      axisGcd: (a, b, g) => `gcd(${a}, ${b}): one of them is 0, so the gcd is the other, sign and all: ${g}.`,
      absGcd: (a, b, g) => `gcd(${a}, ${b}) is never negative: ${g}.`,
      flip: (k) => `Given one sign for the line: ${k}.`,
      notReduced: (k) => `On an axis the key is not divided: ${k}.`,
      keyIs: (d, g, k) => `Key ${d} ÷ ${g} = ${k}.`,
      counts: (c, m) => `This key has ${c} so far; the largest count so far is ${m}.`,
      stepDone: (m) => `All points counted: the largest count is ${m}.`,
    },
    ko: {
      title: "방향이 같은 점", lang: "English", langCode: "en", checkLink: "내 풀이 채점하기",
      intro: "점마다 기준점에서 본 변위 (d_x, d_y)를 이 문제의 gcd g로 나눈 (d_x/g, d_y/g)를 그 점의 대표 벡터라 합니다. " +
        "기준점을 지나는 두 축 밖에서는 같은 반직선 위의 점들이 같은 대표 벡터가 되고, 축 위에서는 기준점 양쪽의 " +
        "점들이 모두 같은 대표 벡터가 됩니다. WebAssembly로 컴파일한 모범 답안이 개수를 셉니다.",
      instance: "입력 (채점 형식: 첫 줄 x0 y0, 둘째 줄 n, 이어서 x y를 n줄)",
      samples: "예제:", sample: "예제", file: "파일 열기…", drop: "또는 파일을 페이지에 끌어다 놓으세요.",
      add: "점 추가:", addButton: "추가", answer: "답", undo: "실행 취소", redo: "다시 실행",
      share: "이 입력의 링크", link: "링크:", copied: "링크를 복사했습니다.",
      copyIt: "칸에 있는 링크를 복사하세요.", tooLong: (b) => `링크에는 ${b}바이트까지의 입력만 담을 수 있습니다.`,
      earlier: "앞 줄", later: "뒤 줄", goTo: "줄 번호로 가기",
      windowLines: (a, b, n) => `전체 ${n}줄 가운데 ${a}–${b}줄`,
      windowNote: (s) => `이 입력은 ${s}라서 입력 칸에 ${WINDOW.toLocaleString("en-US")}줄씩 보여 줍니다. ` +
        "Ctrl+A를 누르면 입력 전체가 선택되므로, 붙여 넣으면 전체가 바뀝니다.",
      allSelected: "입력 전체가 선택되었습니다. 입력하거나 붙여 넣으면 전체가 바뀝니다.",
      save: "입력을 파일로 저장",
      readonly: (why) => `입력 칸에서는 이 바이트를 그대로 보여 줄 수 없습니다(${why}). 모범 답안은 바이트를 ` +
        "그대로 읽습니다. 평면에서는 계속 고칠 수 있습니다.",
      whyBytes: "UTF-8이 아닌 바이트", whyLines: "줄 끝이 두 가지 이상",
      bom: "바이트 순서 표시(BOM, 바이트 EF BB BF)로 시작합니다. 입력 칸에는 보이지 않지만 tally는 이 입력을 거부합니다.",
      fix: "글자로 고치기(보이는 글자로 바이트를 바꿉니다)",
      plane: "평면", hint: (s) => "평면을 클릭하면 점이 추가되고, 점을 클릭하면 지워집니다. 기준점은 끌어서 옮깁니다. " +
        `키보드로는 Tab 키로 기준점을 골라 화살표 키로 옮기고(한 번에 ${s}, Shift를 누르면 1), 다시 Tab 키로 ` +
        "점으로 갑니다. 화살표 키로 점을 하나씩 옮겨 가고, Home과 End 키로 처음과 마지막 점으로, Page Down과 " +
        "Page Up 키로 대표 벡터가 같은 점으로 갑니다. Delete 키로 지우고, Enter 키로 대표 벡터를 표시합니다. " +
        "Ctrl+Z는 실행 취소, Ctrl+Y는 다시 실행입니다.",
      planeLabel: (n, k) => `점 ${n}개, 대표 벡터 ${k}개`, ref: "기준점", points: "점",
      pointText: (i, n, p, k, c) => `점 ${n}개 가운데 ${i}번째, ${p}, 대표 벡터 ${k}` + (c > 1 ? `, 이 자리에 점 ${c}개` : ""),
      sampleNote: (d, n) => `점 ${n}개 가운데 자리에 따라 고른 ${d}개만 그렸고, 점이 가장 많은 대표 벡터 ${RAYS}개만 ` +
        "선을 그었습니다. 표에는 앞의 몇 줄만 보입니다. 답은 모든 점에 대한 모범 답안의 답입니다.",
      someRays: (k) => `대표 벡터 ${k}개 가운데 점이 가장 많은 ${RAYS}개만 선을 그었습니다.`,
      rejected: "모범 답안이 이 입력을 거부했으므로 아무것도 그리지 않습니다.",
      stale: "모범 답안이 지금의 입력을 거부합니다. 그림은 마지막으로 받아들인 입력입니다. 입력을 고치거나 실행 취소하세요.",
      notNow: "평면은 모범 답안이 받아들인 입력만 고칩니다. 먼저 입력을 고치거나 실행 취소하세요.",
      refused: (what) => `모범 답안이 그렇게 바뀐 입력을 거부하므로 ${what} 않았습니다.`,
      added: "점을 추가하지", removed: "점을 지우지", moved: "기준점을 옮기지",
      badAdd: "x와 y에 정수를 입력하세요.",
      pointsTable: (r, rule) => `기준점 ${r}에서 본 대표 벡터, ${rule}`, point: "점", offset: "변위",
      gcd: "gcd", key: "대표 벡터", keys: (rule) => `대표 벡터별 점 개수, ${rule}`, count: "점 개수", largest: "← 가장 많음", mark: "가장 많은 것",
      from: "이 문제의 대표 벡터", split: "나뉨", merged: "합쳐짐",
      more: (k) => `… 그 밖에 ${k}줄`, noPoints: "점이 없으므로 답은 0입니다.",
      tablesTitle: "표",
      rulesTitle: "다른 gcd와 비교", rulesLegend: "대표 벡터를 구하는 방법",
      rule: { exercise: "이 문제의 gcd (모범 답안)", std: "std::gcd (음수가 되지 않음)",
        signed: "부호 있는 유클리드 호제법", lines: "직선으로 세기 (반대쪽 반직선과 같은 부호)",
        axes: "축만 따로 처리하고 나누지 않음" },
      ruleShort: { exercise: "모범 답안 기준", std: "std::gcd 기준 (이 문제의 gcd 아님)",
        signed: "부호 있는 유클리드 호제법 기준 (이 문제의 gcd 아님)", lines: "직선 기준 (이 문제의 gcd 아님)",
        axes: "축을 나누지 않은 기준 (이 문제의 gcd 아님)" },
      notOurs: "이 문제의 gcd가 아닙니다. 틀리는 경우를 보여 주려고 페이지의 JavaScript가 구한 대표 벡터입니다. 채점은 여전히 모범 답안이 합니다.",
      wrongAnswer: (a, m) => `이 방법이면 답이 ${a}가 됩니다. 이 문제의 답(모범 답안의 답)은 ${m}입니다.`,
      same: "이 입력에서는 대표 벡터가 이 문제의 것과 같습니다.",
      splits: (k, c, parts) => `${k}(점 ${c}개)가 ${parts}로 나뉩니다.`,
      merges: (k, parts) => `${parts}가 ${k} 하나로 합쳐집니다.`,
      part: (k, c) => `${k} ${c}개`,
      andMore: (k) => `… 그 밖에 ${k}개`,
      stepsTitle: "한 점씩 세어 보기", stepStart: "처음부터", stepBack: "이전", stepPlay: "재생", stepPause: "멈춤",
      stepNext: "다음", stepEnd: "끝까지", speed: "초당 점 개수",
      stepNone: "처음부터 또는 다음을 누르면 점을 하나씩 셉니다.",
      stepAt: (i, n, p, d) => `점 ${n}개 가운데 ${i}번째: ${p}, 변위 ${d}.`,
      euclid: (chain, g) => `유클리드 호제법: ${chain} → gcd ${g}.`,
      axisGcd: (a, b, g) => `gcd(${a}, ${b}): 한쪽이 0이므로 다른 쪽을 부호까지 그대로 씁니다: ${g}.`,
      absGcd: (a, b, g) => `gcd(${a}, ${b})는 음수가 되지 않습니다: ${g}.`,
      flip: (k) => `직선 하나에 부호를 하나로 맞춥니다: ${k}.`,
      notReduced: (k) => `축 위에서는 나누지 않습니다: ${k}.`,
      keyIs: (d, g, k) => `대표 벡터 ${d} ÷ ${g} = ${k}.`,
      counts: (c, m) => `이 대표 벡터의 점은 지금까지 ${c}개, 가장 많은 것은 ${m}개입니다.`,
      stepDone: (m) => `모든 점을 셌습니다. 가장 많은 것은 ${m}개입니다.`,
    },
  };
  let lang = /^ko\b/i.test(navigator.language || "") ? "ko" : "en";
  const w = (k, ...a) => (typeof WORDS[lang][k] === "function" ? WORDS[lang][k](...a) : WORDS[lang][k]);
  const grouped = (n) => n.toLocaleString("en-US");
  const pair = (a, b) => `(${a}, ${b})`;
  const enc = new TextEncoder();
  const ascii = (b) => String.fromCharCode.apply(null, Array.from(b));  // tally's messages are ASCII

  // ---- the model answer ------------------------------------------------------------
  // The few system calls of the model answer, a WASI reactor whose main runs
  // once per instance: it reads standard input, which can seek (so that it
  // reads the bytes in bulk), and writes standard output and standard error.
  class Exit { constructor(code) { this.code = code; } }
  function system(input, out, err, memory) {
    const view = () => new DataView(memory().buffer);
    const bytes = () => new Uint8Array(memory().buffer);
    let at = 0;
    const EBADF = 8, EINVAL = 28, ESPIPE = 70;
    return {
      environ_sizes_get(count, size) { view().setUint32(count, 0, true); view().setUint32(size, 0, true); return 0; },
      environ_get() { return 0; },
      fd_close() { return 0; },
      fd_fdstat_get(fd, stat) {
        if (fd > 2) return EBADF;
        const v = view();
        v.setUint8(stat, fd === 0 ? 4 : 2);  // a regular file, or a character device
        v.setUint16(stat + 2, 0, true);
        v.setBigUint64(stat + 8, 0xffffffffn, true);
        v.setBigUint64(stat + 16, 0xffffffffn, true);
        return 0;
      },
      fd_read(fd, iovs, count, read) {
        if (fd !== 0) return EBADF;
        const v = view();
        let total = 0;
        for (let i = 0; i < count; ++i) {
          const ptr = v.getUint32(iovs + 8 * i, true), len = v.getUint32(iovs + 8 * i + 4, true);
          const k = Math.min(len, input.length - at);
          bytes().set(input.subarray(at, at + k), ptr);
          at += k, total += k;
          if (k < len) break;
        }
        v.setUint32(read, total, true);
        return 0;
      },
      fd_seek(fd, offset, whence, to) {
        if (fd !== 0) return ESPIPE;
        const p = [0, at, input.length][whence] + Number(offset);
        if (whence > 2 || p < 0) return EINVAL;
        at = p;
        view().setBigUint64(to, BigInt(p), true);
        return 0;
      },
      fd_write(fd, iovs, count, written) {
        if (fd !== 1 && fd !== 2) return EBADF;
        const v = view();
        let total = 0;
        for (let i = 0; i < count; ++i) {
          const ptr = v.getUint32(iovs + 8 * i, true), len = v.getUint32(iovs + 8 * i + 4, true);
          (fd === 1 ? out : err).push(bytes().slice(ptr, ptr + len));
          total += len;
        }
        v.setUint32(written, total, true);
        return 0;
      },
      proc_exit(code) { throw new Exit(code); },
    };
  }

  let wasm = null, gcd = null;
  async function load() {
    const b64 = $("wasm").textContent.trim();
    const raw = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    wasm = await WebAssembly.compile(raw);
    // One instance for the gcd, which is pure; its main never runs.
    const g = await instance(new Uint8Array(0), [], []);
    gcd = g.exports._Z3gcdii;
  }
  async function instance(input, out, err) {
    let inst = null;
    const imports = { wasi_snapshot_preview1: system(input, out, err, () => inst.exports.memory) };
    inst = await WebAssembly.instantiate(wasm, imports);
    inst.exports._initialize();
    return inst;
  }
  const join = (parts) => {
    const r = new Uint8Array(parts.reduce((s, p) => s + p.length, 0));
    let at = 0;
    for (const p of parts) r.set(p, at), at += p.length;
    return r;
  };
  // Runs the model answer on the bytes: its exit status, standard output and standard error, as bytes.
  async function tally(bytes) {
    const out = [], err = [];
    const inst = await instance(bytes, out, err);
    let code;
    try {
      code = inst.exports.__main_void();
    } catch (e) {
      if (!(e instanceof Exit)) throw e;
      code = e.code;
    }
    return { code, out: join(out), err: join(err) };
  }

  // ---- the instance: its bytes, and what undo keeps ------------------------------------
  let doc = new Uint8Array(0);  // the bytes the model answer reads: never changed in place
  const undos = [], redos = [];
  let group = null;             // an edit that goes on (a drag, typing): {id, base}
  const splice = (b, at, len, ins) => {
    const r = new Uint8Array(b.length - len + ins.length);
    r.set(b.subarray(0, at)), r.set(ins, at), r.set(b.subarray(at + len), at + ins.length);
    return r;
  };
  // The one splice that makes b of a: its common ends kept. O(bytes).
  function diff(a, b) {
    const m = Math.min(a.length, b.length);
    let p = 0, s = 0;
    while (p < m && a[p] === b[p]) ++p;
    while (s < m - p && a[a.length - 1 - s] === b[b.length - 1 - s]) ++s;
    return { at: p, del: a.slice(p, a.length - s), ins: b.slice(p, b.length - s) };
  }
  // Makes b the instance, as one step of undo; the steps of one group (a drag,
  // a run of typing) are one step.
  function commit(b, id = null) {
    if (b === doc) return;
    if (id && group && group.id === id && undos.length) undos[undos.length - 1] = diff(group.base, b);
    else {
      group = id ? { id, base: doc } : null;
      undos.push(diff(doc, b));
      let kept = undos.reduce((s, e) => s + e.del.length + e.ins.length, 0);
      while (undos.length > 1 && kept > HISTORY) kept -= undos[0].del.length + undos[0].ins.length, undos.shift();
    }
    redos.length = 0;
    doc = b;
    buttons();
  }
  function undo(back) {
    const from = back ? undos : redos, to = back ? redos : undos;
    if (!from.length) return;
    const e = from.pop();
    doc = back ? splice(doc, e.at, e.ins.length, e.del) : splice(doc, e.at, e.del.length, e.ins);
    to.push(e);
    group = null;
    buttons();
    textFromDoc(e.at);
    check();
  }
  function buttons() {
    $("undo").disabled = !undos.length;
    $("redo").disabled = !redos.length;
  }
  // A new instance: a sample, a file, a link, a paste over all of it. The plane is framed anew.
  function replace(b) {
    commit(b);
    group = null, view = null, looks = new Map();
    text.top = 0;
    textFromDoc(0);
    check();
  }

  // ---- reading an accepted instance ----------------------------------------------------
  // The values that the model answer read from bytes it accepted, each after
  // whitespace, an optional sign and digits, ending where a digit does not
  // follow (so that "5-3" is 5 and -3, as std::cin >> reads it); where each
  // token starts and ends, for edits that change only it. O(bytes).
  function read(b) {
    const len = b.length;
    let i = 0, n = 0, count = 3, tok = new Int32Array(6), v = [0, 0, 0], xs = null, ys = null;
    for (let k = 0; k < count; ++k) {
      let c = i < len ? b[i] : 0;
      while (c === 32 || (c >= 9 && c <= 13)) c = ++i < len ? b[i] : 0;
      const from = i, neg = c === 45;
      if (c === 45 || c === 43) c = ++i < len ? b[i] : 0;
      let x = 0;
      while (c >= 48 && c <= 57) x = x * 10 + (c - 48), c = ++i < len ? b[i] : 0;
      if (neg) x = -x;
      if (k < 3) {
        v[k] = x;
        tok[2 * k] = from, tok[2 * k + 1] = i;
        if (k === 2) {  // n: room for the points
          n = Math.max(0, x), count = 3 + 2 * n;
          const t = new Int32Array(2 * count);
          t.set(tok), tok = t, xs = new Int32Array(n), ys = new Int32Array(n);
        }
        continue;
      }
      tok[2 * k] = from, tok[2 * k + 1] = i;
      if (k & 1) xs[(k - 3) >> 1] = x; else ys[(k - 4) >> 1] = x;
    }
    return { bytes: b, x0: v[0], y0: v[1], n, xs, ys, tok };
  }

  // The points per key, numbered in the order of their first points: for key j
  // its components (tx, ty) and its count (tc), for each point its key (slot).
  // A table of open addressing over typed arrays finds them; its hash mixes
  // both components, so that no line of keys crowds one slot. O(n).
  function tallyKeys(kx, ky, n) {
    let size = 16;
    while (size < 2 * n) size *= 2;
    const table = new Int32Array(size);  // key + 1, or 0 where empty
    const tx = new Int32Array(n), ty = new Int32Array(n), tc = new Int32Array(n), slot = new Int32Array(n);
    let keys = 0, best = 0;
    for (let i = 0; i < n; ++i) {
      const a = kx[i], b = ky[i];
      let h = Math.imul(a ^ (a >>> 16), 0x85ebca6b) ^ Math.imul(b ^ (b >>> 13), 0xc2b2ae35);
      h = Math.imul(h ^ (h >>> 16), 0x7feb352d);
      h = (h ^ (h >>> 15)) & (size - 1);
      let j;
      for (;;) {
        j = table[h] - 1;
        if (j < 0) { j = keys++, table[h] = keys, tx[j] = a, ty[j] = b; break; }
        if (tx[j] === a && ty[j] === b) break;
        h = (h + 1) & (size - 1);
      }
      if (++tc[j] > best) best = tc[j];
      slot[i] = j;
    }
    return { tx, ty, tc, slot, keys, best };
  }
  // The `count` keys with the most points, most first (ties in key order).
  function most(t, count) {
    const top = [], tc = t.tc;
    for (let h = 0; h < t.keys; ++h) {
      if (top.length === count && tc[h] <= tc[top[count - 1]]) continue;
      let i = Math.min(top.length, count - 1);
      top[i] = h;
      for (; i > 0 && tc[top[i]] > tc[top[i - 1]]; --i) [top[i], top[i - 1]] = [top[i - 1], top[i]];
    }
    return top;
  }

  // ---- the keys: the model answer's, and the wrong ones -----------------------------
  // The wrong gcds that the README explains, as the judge package's wrong
  // submissions compute them. They are the page's own and never judge: the
  // model answer's answer is the one shown as the answer.
  const absGcd = (a, b) => {  // std::gcd: never negative, gcd(0, b) = |b|
    a = Math.abs(a), b = Math.abs(b);
    while (b) [a, b] = [b, a % b];
    return a;
  };
  const signedGcd = (a, b) => {  // the textbook's loop on signed values; % truncates, as in C
    while (b) [a, b] = [b, a % b];
    return a;
  };
  const RULES = {
    exercise: null,  // the model answer's gcd, from the module
    std: (dx, dy) => { const g = absGcd(dx, dy); return [dx / g, dy / g]; },
    signed: (dx, dy) => { const g = signedGcd(dx, dy); return [dx / g, dy / g]; },
    lines: (dx, dy) => {
      const g = absGcd(dx, dy), a = dx / g, b = dy / g;
      return a < 0 || (a === 0 && b < 0) ? [-a, -b] : [a, b];
    },
    axes: (dx, dy) => (dx === 0 ? [0, Math.abs(dy)] : dy === 0 ? [Math.abs(dx), 0] : RULES.std(dx, dy)),
  };
  let rule = "exercise";

  // Everything the picture and the tables show of an accepted instance.
  function analyse(b) {
    const c = read(b), { n, xs, ys, x0, y0 } = c;
    const kx = new Int32Array(n), ky = new Int32Array(n), gs = new Int32Array(n);
    for (let i = 0; i < n; ++i) {
      const dx = xs[i] - x0, dy = ys[i] - y0, g = gcd(dx, dy);
      kx[i] = dx / g, ky[i] = dy / g, gs[i] = g;  // g divides both: the quotients are exact
    }
    c.ex = { kx, ky, gs, t: tallyKeys(kx, ky, n) };
    c.rules = {};
    return c;
  }
  // The keys of the rule shown: the model answer's, or a wrong rule's (made once per instance).
  function keysOf(c, r = rule) {
    if (r === "exercise") return c.ex;
    if (!c.rules[r]) {
      const { n, xs, ys, x0, y0 } = c, f = RULES[r];
      const kx = new Int32Array(n), ky = new Int32Array(n), gs = new Int32Array(n);
      for (let i = 0; i < n; ++i) {
        const dx = xs[i] - x0, dy = ys[i] - y0, [a, b] = f(dx, dy);
        kx[i] = a, ky[i] = b, gs[i] = r === "axes" && (!dx || !dy) ? 0 : a ? dx / a : dy / b;  // 0: not divided
      }
      c.rules[r] = { kx, ky, gs, t: tallyKeys(kx, ky, n) };
    }
    return c.rules[r];
  }

  // ---- runs ------------------------------------------------------------------------------
  // The model answer runs on one instance at a time. A change of the text is
  // checked at once (the latest only, when they come faster than it answers); an
  // edit of the plane is tried on the bytes it would make, and made only if the
  // model answer accepts them.
  let good = null;       // the last instance the model answer accepted, analysed
  let textDirty = false, plan = null, busy = false;
  let said = "", saying = 0;
  function check() { textDirty = true; pump(); }
  function planeEdit(p) { plan = p; pump(); }
  async function pump() {
    if (busy) return;
    busy = true;
    try {
      while (textDirty || plan) {
        const start = performance.now();
        if (textDirty) {
          textDirty = false;
          const b = doc, r = await tally(b);
          if (b === doc) shown(b, r, false);
        } else {
          const p = plan;
          plan = null;
          if (!good || good.bytes !== doc) {
            refuse(w("notNow"), "");
          } else {
            const b = p.make();
            if (b && b !== doc) {
              const base = doc, r = await tally(b);
              if (doc !== base) plan = plan || (p.again ? p : null);  // the text changed meanwhile: try again on it
              else if (r.code === 0) {
                commit(b, p.group);
                textFromDoc(-1);
                shown(b, r, true);
                if (p.done) p.done();
              } else {
                refuse(w("refused", w(p.what)), ascii(r.err).replace(/\n$/, ""));
                if (p.what === "moved") refTo = null, place();
              }
            }
          }
        }
        document.body.dataset.ms = Math.round(performance.now() - start);  // the time of one answer, for who measures it
      }
    } finally {
      busy = false;
    }
  }
  function refuse(why, message) {
    $("refused").textContent = why + (message ? "\n" + message : "");
    say(why + " " + message, true);
  }
  // What the model answer said of b; plane: an edit of the plane made it.
  function shown(b, r, plane) {
    $("refused").textContent = "";
    $("answer").textContent = r.code === 0 ? ascii(r.out) : "";
    $("message").textContent = r.code === 0 ? "" : ascii(r.err).replace(/\n$/, "");
    if (r.code === 0) {
      good = analyse(b);
      if (!plane) refTo = null;
      stepReset();
      draw();
    } else {
      $("plane").classList.toggle("stale", !!good);
      $("note").textContent = good ? w("stale") : w("rejected");
      if (!good) draw();
    }
    const what = r.code === 0 ? `${w("answer")} ${ascii(r.out)}` : $("message").textContent;
    say(what, plane);
  }
  // Screen readers hear the answer once the student pauses, not at every keystroke.
  function say(what, now) {
    clearTimeout(saying);
    const go = () => { if (what !== said) $("said").textContent = said = what; };
    if (now) go();
    else saying = setTimeout(go, 1000);
  }

  // ---- edits of the plane, as splices of the bytes --------------------------------------
  // Each changes only the tokens it must: the student's layout and whatever
  // follows the instance stay as they are.
  const tokenBytes = (c, k) => c.bytes.subarray(c.tok[2 * k], c.tok[2 * k + 1]);
  function edits(b, list) {  // list: [at, length, bytes], in any order, not overlapping
    list.sort((p, q) => q[0] - p[0]);
    for (const [at, len, ins] of list) b = splice(b, at, len, ins);
    return b;
  }
  const retoken = (c, k, v) => [c.tok[2 * k], c.tok[2 * k + 1] - c.tok[2 * k], enc.encode(String(v))];
  function moved(x, y) {
    const c = good;
    return edits(c.bytes, [retoken(c, 0, x), retoken(c, 1, y)]);
  }
  function added(x, y) {
    const c = good, n = c.n, last = 2 + 2 * n;  // the last value read: y of the last point, or n
    // The whitespace the student put before the last point and inside it, or the usual.
    const ws = (k) => c.bytes.subarray(c.tok[2 * k - 1], c.tok[2 * k]);
    let before = n ? ws(1 + 2 * n) : enc.encode("\n"), inside = n ? ws(2 + 2 * n) : enc.encode(" ");
    if (!before.length) before = enc.encode(" ");
    if (!inside.length) inside = enc.encode(" ");
    const ins = join([before, enc.encode(String(x)), inside, enc.encode(String(y))]);
    return edits(c.bytes, [retoken(c, 2, n + 1), [c.tok[2 * last + 1], 0, ins]]);
  }
  function removed(i) {
    const c = good, from = c.tok[2 * (2 + 2 * i) + 1], to = c.tok[2 * (4 + 2 * i) + 1];
    return edits(c.bytes, [retoken(c, 2, c.n - 1), [from, to - from, new Uint8Array(0)]]);
  }

  // ---- the text box: all of a small instance, a window of lines of a large one ------------
  const text = { top: 0, from: 0, to: 0, value: "", style: "lf", all: false, editable: true };
  let lineStarts = null, lineDoc = null, styleDoc = null, styleOf = "lf";
  function lines() {
    if (lineDoc === doc) return lineStarts;
    const nl = style() === "cr" ? 13 : 10, s = [0];
    for (let i = doc.indexOf(nl); i >= 0; i = doc.indexOf(nl, i + 1)) s.push(i + 1);
    s.push(doc.length);
    lineStarts = s, lineDoc = doc;
    return s;
  }
  // How the instance ends its lines: LF, CR LF or CR alone throughout, or a mix
  // that the text box cannot hold (it makes every line end an LF).
  function style() {
    if (styleDoc === doc) return styleOf;
    styleDoc = doc;
    if (doc.indexOf(13) < 0) return (styleOf = "lf");
    let cr = 0, lf = 0, crlf = 0;
    for (let i = 0; i < doc.length; ++i) {
      if (doc[i] === 13) { ++cr; if (doc[i + 1] === 10) ++crlf; }
      else if (doc[i] === 10) ++lf;
    }
    return (styleOf = crlf === cr && crlf === lf ? "crlf" : !lf ? "cr" : "mixed");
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

  // Shows the instance in the text box: all of it, or the window of lines from
  // text.top. `at`: a byte offset to keep in view, -1 to keep the selection.
  function textFromDoc(at) {
    const ta = $("instance"), s = style(), big = doc.length > WHOLE;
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
      $("window-lines").textContent = w("windowLines", grouped(text.top + 1), grouped(Math.min(text.top + WINDOW, count)), grouped(count));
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
    if (big) notes.push(w("windowNote", size(doc.length)));
    if (!text.editable) notes.push(w("readonly", s === "mixed" ? w("whyLines") : w("whyBytes")));
    if (doc[0] === 0xef && doc[1] === 0xbb && doc[2] === 0xbf) notes.push(w("bom"));
    $("text-note").textContent = notes.join(" ");
    $("fix").hidden = text.editable && !(doc[0] === 0xef && doc[1] === 0xbb && doc[2] === 0xbf);
    $("save").hidden = !big;
  }
  // The byte offset of the text box's character offset k.
  const byteAt = (k) => text.from + toBytes(text.value.slice(0, k)).length;
  let typed = 0, typing = 0, typedKey = false;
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
    if (!key || !typedKey || now - typed > 1000) ++typing;
    typed = now, typedKey = key;
    text.value = v;
    commit(splice(doc, at, len, ins), "type" + typing);
    text.to += ins.length - len;
    if (doc.length > WHOLE !== text.to - text.from < doc.length) textFromDoc(at);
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
    if (whole || (ta.selectionStart === 0 && ta.selectionEnd === ta.value.length && doc.length <= WHOLE)) {
      replace(enc.encode(t));  // a new instance, in UTF-8 with LF line ends
      return true;
    }
    const at = byteAt(ta.selectionStart), end = byteAt(ta.selectionEnd);
    commit(splice(doc, at, end - at, toBytes(t)));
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
    if ((e.ctrlKey || e.metaKey) && !e.altKey && e.key.toLowerCase() === "a" && doc.length > WHOLE) {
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
    const t = loose.decode(doc).replace(/\r\n?/g, "\n").replace(/^\ufeff/, "");
    text.style = "lf";
    commit(enc.encode(t));
    textFromDoc(0);
    check();
  });
  $("save").addEventListener("click", (e) => {
    const a = e.currentTarget;
    if (a.href.startsWith("blob:")) URL.revokeObjectURL(a.href);
    a.href = URL.createObjectURL(new Blob([doc], { type: "text/plain" }));
  });

  // ---- the plane ---------------------------------------------------------------------
  const PAD = 28;
  const svg = $("plane"), { el, shape } = Marks;  // Marks: web/marks.js
  let SIZE = 600;          // the plane's width in CSS pixels, which its viewBox follows
  let view = null;         // the square of the plane that is shown: {xl, yl, span}
  let looks = new Map();   // each key's look, kept while the instance is edited
  let refTo = null;        // where the reference point goes: [x, y], before the model answer has answered
  let cur = 0;             // the point that the keyboard is on
  let lit = null;          // the key shown: its slot
  let drawnSet = [];       // the points drawn

  const layer = (cls) => el("g", { class: cls, "aria-hidden": "true" }, svg);
  const bg = el("rect", { class: "background", fill: "white", x: 0, y: 0 }, svg);
  const gridG = layer("grid"), axesG = layer("axes"), raysG = layer("rays"), dotsG = layer("points"), marksG = layer("marks");
  const stepG = el("g", { class: "step", "aria-hidden": "true" }, svg);
  const refG = el("g", { id: "ref", class: "ref", tabindex: 0, role: "button", "aria-describedby": "hint" }, svg);
  el("circle", { class: "hit", r: 16 }, refG), el("circle", { class: "ring", r: 11 }, refG);
  const curG = el("g", { id: "cursor", class: "cursor", tabindex: 0, role: "slider", "aria-valuemin": 1, "aria-describedby": "hint" }, svg);
  refG.style.display = curG.style.display = "none";
  el("circle", { class: "halo", r: 13 }, curG), el("circle", { class: "ring", r: 13 }, curG);

  function frame() {
    let xl = good.x0, x1 = xl, yl = good.y0, y1 = yl;
    const { xs, ys, n } = good;
    for (let i = 0; i < n; ++i) {
      if (xs[i] < xl) xl = xs[i]; if (xs[i] > x1) x1 = xs[i]; if (ys[i] < yl) yl = ys[i]; if (ys[i] > y1) y1 = ys[i];
    }
    const span = Math.max(x1 - xl, y1 - yl, 4) * 1.2;
    return { xl: (xl + x1) / 2 - span / 2, yl: (yl + y1) / 2 - span / 2, span };
  }
  // The view holds while the instance is edited, so that a point lands where it is
  // clicked; it is framed anew for a new instance, or when a point leaves it.
  function inside() {
    const { xs, ys, n, x0, y0 } = good, l = wx(0), r = wx(SIZE), b = wy(SIZE), t = wy(0);  // the whole square drawn
    if (x0 < l || x0 > r || y0 < b || y0 > t) return false;
    for (let i = 0; i < n; ++i) if (xs[i] < l || xs[i] > r || ys[i] < b || ys[i] > t) return false;
    return true;
  }
  const sx = (x) => PAD + ((x - view.xl) / view.span) * (SIZE - 2 * PAD);
  const sy = (y) => SIZE - PAD - ((y - view.yl) / view.span) * (SIZE - 2 * PAD);
  const wx = (px) => view.xl + ((px - PAD) / (SIZE - 2 * PAD)) * view.span;
  const wy = (py) => view.yl + ((SIZE - PAD - py) / (SIZE - 2 * PAD)) * view.span;
  // Grid lines 1, 2 or 5 times a power of ten apart, about ten across; an arrow key moves by a sixth of one.
  const nice = (raw, up) => {
    const p = 10 ** Math.floor(Math.log10(raw)), m = [1, 2, 5, 10].map((k) => k * p);
    return Math.max(1, up ? m.find((v) => v >= raw) : m.reverse().find((v) => v <= raw));
  };
  const gridStep = () => nice(view.span / 10, true);
  const arrowStep = () => nice(view.span / 60, false);

  // Where the ray from (px, py) towards (dx, dy), in screen units, leaves the plane.
  function edge(px, py, dx, dy) {
    let t = Infinity;
    if (dx > 0) t = Math.min(t, (SIZE - px) / dx);
    if (dx < 0) t = Math.min(t, -px / dx);
    if (dy > 0) t = Math.min(t, (SIZE - py) / dy);
    if (dy < 0) t = Math.min(t, -py / dy);
    return [px + t * dx, py + t * dy];
  }
  // A key's look (web/marks.js), by the order in which keys first came: a key
  // keeps its look while the instance is edited.
  function look(a, b) {
    const k = `${a},${b}`;
    let j = looks.get(k);
    if (j === undefined) looks.set(k, (j = looks.size));
    return Marks.look(j);
  }
  // The points drawn: all of a small instance; of a large one about DRAWN,
  // chosen by their place, so that an edit leaves the others where they are.
  function sample() {
    const { n, xs, ys } = good, d = [];
    if (n <= DRAWN) { for (let i = 0; i < n; ++i) d.push(i); return d; }
    const limit = (DRAWN / n) * 2 ** 32;
    for (let i = 0; i < n && d.length < DRAWN; ++i) {
      let h = Math.imul(xs[i] ^ 0x9e3779b9, 0x85ebca6b) ^ Math.imul(ys[i] ^ 0x7f4a7c15, 0xc2b2ae35);
      h = Math.imul(h ^ (h >>> 15), 0x2c1b3c6d);
      if ((h ^ (h >>> 12)) >>> 0 < limit) d.push(i);
    }
    return d;
  }

  // The points at the places of the points drawn: for each drawn point its
  // place (slot) and each place's count (tc). O(n) with a table of places drawn.
  function repeats(drawn) {
    const { n, xs, ys } = good, px = new Int32Array(drawn.length), py = new Int32Array(drawn.length);
    drawn.forEach((i, k) => { px[k] = xs[i], py[k] = ys[i]; });
    const t = tallyKeys(px, py, drawn.length), slot = new Int32Array(n).fill(-1);
    drawn.forEach((i, k) => { slot[i] = t.slot[k]; });
    let size = 16;
    while (size < 2 * t.keys) size *= 2;
    const table = new Int32Array(size), hash = (a, b) => (Math.imul(a, 0x9e3779b1) ^ Math.imul(b, 0x85ebca6b)) >>> 7;
    for (let j = 0; j < t.keys; ++j) {
      let h = hash(t.tx[j], t.ty[j]) & (size - 1);
      while (table[h]) h = (h + 1) & (size - 1);
      table[h] = j + 1;
    }
    const tc = new Int32Array(t.keys);
    for (let i = 0; i < n; ++i) {
      const a = xs[i], b = ys[i];
      for (let h = hash(a, b) & (size - 1), j; (j = table[h] - 1) >= 0; h = (h + 1) & (size - 1))
        if (t.tx[j] === a && t.ty[j] === b) { ++tc[j]; break; }
    }
    return { slot, tc };
  }
  const here = (i) => {  // the points at the place of point i
    const { n, xs, ys } = good, a = xs[i], b = ys[i];
    let c = 0;
    for (let j = 0; j < n; ++j) if (xs[j] === a && ys[j] === b) ++c;
    return c;
  };

  function measure() {
    const s = svg.getBoundingClientRect().width || 600;  // exact: a target of 24 px is 24 px
    if (s === SIZE && svg.getAttribute("viewBox")) return false;
    SIZE = s;
    svg.setAttribute("viewBox", `0 0 ${s} ${s}`);
    bg.setAttribute("width", s), bg.setAttribute("height", s);
    return true;
  }

  function draw() {
    measure();
    for (const g of [gridG, axesG, raysG, dotsG, marksG]) g.replaceChildren();
    $("table-box").replaceChildren();
    svg.classList.remove("stale");
    if (!good) {
      refG.style.display = curG.style.display = "none";
      $("plane-summary").textContent = w("rejected");
      $("note").textContent = w("rejected");
      compare();
      stepShow();
      return;
    }
    if (!view || !inside()) view = frame();
    const { x0, y0, n, xs, ys } = good, k = keysOf(good), t = k.t;
    const rx = sx(x0), ry = sy(y0);
    $("plane-summary").textContent = w("planeLabel", grouped(n), grouped(t.keys));
    // Whole-number grid lines, named at the edges.
    const st = gridStep(), name = (v) => (Math.abs(v) >= 1e6 ? v.toExponential(1).replace("e+", "e") : String(v));
    for (let v = Math.ceil(view.xl / st) * st; v <= view.xl + view.span; v += st) {
      el("line", { x1: sx(v), y1: 0, x2: sx(v), y2: SIZE }, gridG);
      el("text", { x: sx(v), y: SIZE - 8, "text-anchor": "middle" }, gridG).textContent = name(v);
    }
    for (let v = Math.ceil(view.yl / st) * st; v <= view.yl + view.span; v += st) {
      el("line", { x1: 0, y1: sy(v), x2: SIZE, y2: sy(v) }, gridG);
      el("text", { x: 4, y: sy(v) - 4 }, gridG).textContent = name(v);
    }
    // The two lines through the reference point: the axes of the rule.
    el("line", { x1: rx, y1: 0, x2: rx, y2: SIZE, class: "axis" }, axesG);
    el("line", { x1: 0, y1: ry, x2: SIZE, y2: ry, class: "axis" }, axesG);
    el("text", { x: rx + 6, y: 16, class: "axis-name" }, axesG).textContent = "dx = 0";
    el("text", { x: SIZE - 6, y: ry - 6, class: "axis-name", "text-anchor": "end" }, axesG).textContent = "dy = 0";
    // Each key's ray from the reference point, or the whole line for an axis key.
    for (const h of most(t, RAYS).sort((p, q) => p - q)) {
      const a = t.tx[h], b = t.ty[h], { colour } = look(a, b);
      const [ax, ay] = edge(rx, ry, a, -b);  // screen y grows downwards
      const [bx, by] = a === 0 || b === 0 ? edge(rx, ry, -a, b) : [rx, ry];
      el("line", { stroke: colour, class: "ray" + (t.tc[h] === t.best ? " winner" : ""), "data-key": `${a},${b}`, x1: bx, y1: by, x2: ax, y2: ay }, raysG);
    }
    // The points, one mark for each place, with the count of a repeated one.
    drawnSet = sample();
    const at = repeats(drawnSet);
    const seen = new Set(), changed = rule === "exercise" ? null : compareSets();
    // Targets of 24 px (WCAG 2.5.8); where points crowd, a mark's own size, so that
    // a click between them still adds one (the keyboard reaches each point as well).
    const hit = n <= 500 ? 12.25 : 0;
    for (const i of drawnSet) {
      const spot = at.slot[i];
      if (seen.has(spot)) continue;
      seen.add(spot);
      const h = t.slot[i], a = k.kx[i], b = k.ky[i], { colour, shape: kind, open } = look(a, b);
      const px = sx(xs[i]), py = sy(ys[i]), count = at.tc[spot];
      const g = el("g", { class: "point" + (t.tc[h] === t.best ? " winner" : ""), "data-index": i,
        "data-key": `${a},${b}`, "data-count": count }, dotsG);
      if (hit) el("circle", { class: "hit", cx: px, cy: py, r: hit }, g);
      shape(kind, px, py, colour, open, g);
      if (count > 1) el("text", { class: "repeat", x: px + 9, y: py - 7 }, g).textContent = `×${count}`;
      if (changed && changed.point(i)) el("circle", { class: "changed", cx: px, cy: py, r: 10 }, g);
    }
    place();
    $("note").textContent = n > DRAWN ? w("sampleNote", grouped(seen.size), grouped(n))
      : t.keys > RAYS ? w("someRays", grouped(t.keys)) : "";
    tables();
    compare();
    light(lit);
    stepShow();
  }
  // The reference point, where it is or where it is being dragged, and the keyboard's point.
  function place() {
    if (!good) return;
    const [x, y] = refTo || [good.x0, good.y0];
    refG.style.display = "";
    refG.setAttribute("transform", `translate(${sx(x)} ${sy(y)})`);
    refG.setAttribute("aria-label", `${w("ref")} ${pair(x, y)}`);
    $("hint").textContent = w("hint", grouped(arrowStep()));
    const n = good.n;
    curG.style.display = n ? "" : "none";
    if (!n) {
      if (document.activeElement === curG) refG.focus();
      return;
    }
    cur = Math.max(0, Math.min(cur, n - 1));
    const k = keysOf(good), c = here(cur);
    curG.setAttribute("transform", `translate(${sx(good.xs[cur])} ${sy(good.ys[cur])})`);
    curG.setAttribute("aria-label", w("points"));
    curG.setAttribute("aria-valuemax", n);
    curG.setAttribute("aria-valuenow", cur + 1);
    curG.setAttribute("aria-valuetext", w("pointText", grouped(cur + 1), grouped(n), pair(good.xs[cur], good.ys[cur]),
      pair(k.kx[cur], k.ky[cur]), c));
  }

  // A key shown ("a,b"): its ray, its points and its row stand out; null shows all alike.
  function light(k) {
    lit = k;
    svg.classList.toggle("lit", k !== null);
    for (const e of document.querySelectorAll(".on")) e.classList.remove("on");
    for (const b of document.querySelectorAll("button.key")) b.setAttribute("aria-pressed", b.dataset.key === picked);
    if (k !== null) for (const e of document.querySelectorAll(`[data-key="${k}"]`)) e.classList.add("on");
  }

  // ---- the tables, as check prints them ------------------------------------------------
  function tables() {
    const box = $("table-box"), { x0, y0, n, xs, ys } = good, k = keysOf(good), t = k.t;
    if (!n) {
      box.appendChild(Object.assign(document.createElement("p"), { textContent: w("noPoints") }));
      return;
    }
    const table = (caption, head, rows, extra) => {
      const tb = document.createElement("table");
      tb.createCaption().textContent = caption;
      const hr = tb.createTHead().insertRow();
      for (const c of head) {
        const th = hr.appendChild(Object.assign(document.createElement("th"), { scope: "col" }));
        if (c) th.textContent = c;
        else th.appendChild(Object.assign(document.createElement("span"), { className: "visually-hidden", textContent: w("mark") }));
      }
      const body = tb.createTBody();
      for (const r of rows) {
        const tr = body.insertRow();
        for (const c of r.cells) tr.insertCell().textContent = c;
        if (r.mark) tr.classList.add("winner");
        if (r.key) tr.dataset.key = r.key;
      }
      if (extra) body.insertRow().insertCell().textContent = extra;
      box.appendChild(tb);
      return tb;
    };
    const shown = [];
    for (let i = 0; i < Math.min(n, ROWS); ++i)
      shown.push({ cells: [pair(xs[i], ys[i]), pair(xs[i] - x0, ys[i] - y0), k.gs[i] ? String(k.gs[i]) : "–", pair(k.kx[i], k.ky[i])],
        key: `${k.kx[i]},${k.ky[i]}` });
    table(w("pointsTable", pair(x0, y0), w("ruleShort")[rule]), [w("point"), w("offset"), w("gcd"), w("key")], shown,
      n > ROWS ? w("more", grouped(n - ROWS)) : "").id = "point-table";
    // All the keys in their order, as check lists them; of many, those with the most points.
    const ks = t.keys > ROWS ? most(t, ROWS) : Array.from({ length: t.keys }, (_, h) => h).sort((p, q) => t.tx[p] - t.tx[q] || t.ty[p] - t.ty[q]);
    const cmp = rule === "exercise" ? null : compareSets();
    const head = [w("key"), w("count"), ""].concat(cmp ? [w("from")] : []);
    const kt = table(w("keys", w("ruleShort")[rule]), head, ks.map((h) => ({
      cells: [pair(t.tx[h], t.ty[h]), String(t.tc[h]), t.tc[h] === t.best ? w("largest") : ""]
        .concat(cmp ? [cmp.from(h)] : []), mark: t.tc[h] === t.best, key: `${t.tx[h]},${t.ty[h]}`,
    })), t.keys > ROWS ? w("more", grouped(t.keys - ROWS)) : "");
    kt.id = "key-table";
    // Each key's look beside it, as on the plane: the table is the plane's legend,
    // and its key a button that shows the key's points and ray.
    ks.forEach((h, i) => {
      const { colour, shape: kind, open } = look(t.tx[h], t.ty[h]);
      const cell = kt.tBodies[0].rows[i].cells[0], b = document.createElement("button");
      b.type = "button", b.className = "key", b.dataset.key = `${t.tx[h]},${t.ty[h]}`;
      b.setAttribute("aria-pressed", b.dataset.key === picked);
      const icon = el("svg", { viewBox: "0 0 20 20", class: "swatch", "aria-hidden": "true" });
      shape(kind, 10, 10, colour, open, icon, 7);
      b.append(icon, cell.textContent);
      cell.replaceChildren(b);
    });
  }
  $("table-box").addEventListener("click", (e) => {
    const b = e.target.closest("button.key");
    if (!b) return;
    picked = picked === b.dataset.key ? null : b.dataset.key;
    light(picked);
    if (picked !== null) {  // the keyboard's point goes to the key's first point
      const k = keysOf(good);
      for (let i = 0; i < good.n; ++i) if (`${k.kx[i]},${k.ky[i]}` === picked) { cur = i; break; }
      place();
    }
  });
  $("table-box").addEventListener("pointerover", (e) => {
    const r = e.target.closest("tr[data-key]");
    if (r) hover(r.dataset.key);
  });
  $("table-box").addEventListener("pointerout", () => hover(null));
  $("table-box").addEventListener("focusin", (e) => {
    const r = e.target.closest("tr[data-key]");
    if (r) hover(r.dataset.key);
  });
  $("table-box").addEventListener("focusout", () => hover(null));
  // A pointer over a key's row or point shows the key until it leaves; a picked key stays.
  let picked = null;
  const hover = (k) => light(k === null ? picked : k);

  // ---- other gcds ------------------------------------------------------------------------
  // Which points a wrong rule splits from the points they share the exercise's key
  // with, or merges with points of another key. O(n).
  function compareSets() {
    const c = good;
    if (c.cmp && c.cmp.rule === rule) return c.cmp;
    const e = c.ex.t, k = keysOf(c).t, n = c.n;
    const toW = new Int32Array(e.tx.length).fill(-1), toE = new Int32Array(k.tx.length).fill(-1);
    const splitE = new Uint8Array(e.tx.length), mergedW = new Uint8Array(k.tx.length);
    for (let i = 0; i < n; ++i) {
      const a = e.slot[i], b = k.slot[i];
      if (toW[a] < 0) toW[a] = b; else if (toW[a] !== b) splitE[a] = 1;
      if (toE[b] < 0) toE[b] = a; else if (toE[b] !== a) mergedW[b] = 1;
    }
    const parts = new Map();  // for each key split or merged: its parts and their counts
    for (let i = 0; i < n; ++i) {
      const a = e.slot[i], b = k.slot[i];
      if (!splitE[a] && !mergedW[b]) continue;
      const id = a * k.tx.length + b;
      parts.set(id, (parts.get(id) || 0) + 1);
    }
    const key = (t, h) => pair(t.tx[h], t.ty[h]);
    c.cmp = {
      rule, splitE, mergedW, parts,
      point: (i) => splitE[e.slot[i]] || mergedW[k.slot[i]],
      from: (h) => {  // the exercise's keys of a wrong key's points
        if (!mergedW[h] && toE[h] >= 0 && !splitE[toE[h]]) return key(e, toE[h]);
        const from = [];
        for (const [id, count] of parts) if (id % k.tx.length === h) from.push(key(e, Math.floor(id / k.tx.length)) + (mergedW[h] ? ` ${count}` : ""));
        return from.join(" + ") + (mergedW[h] ? ` (${w("merged")})` : ` (${w("split")})`);
      },
      lines: () => {
        const out = [], per = (pick) => {
          const m = new Map();
          for (const [id, count] of parts) {
            const a = Math.floor(id / k.tx.length), b = id % k.tx.length, [x, y] = pick(a, b);
            if (!m.has(x)) m.set(x, []);
            m.get(x).push([y, count]);
          }
          return m;
        };
        for (const [a, list] of per((a, b) => [a, b])) {
          if (!splitE[a]) continue;
          out.push(w("splits", key(e, a), e.tc[a], list.map(([b, c]) => w("part", key(k, b), c)).join(", ")));
        }
        for (const [b, list] of per((a, b) => [b, a])) {
          if (!mergedW[b]) continue;
          out.push(w("merges", key(k, b), list.map(([a, c]) => w("part", key(e, a), c)).join(", ")));
        }
        return out;
      },
    };
    return c.cmp;
  }
  function compare() {
    const box = $("compare");
    box.replaceChildren();
    if (rule === "exercise" || !good) return;
    const p = (t, cls) => box.appendChild(Object.assign(document.createElement("p"), { textContent: t, className: cls || "" }));
    p(w("notOurs"), "wrong");
    const wa = keysOf(good).t.best, ma = good.ex.t.best;
    const a = p(w("wrongAnswer", wa, ma));
    a.id = "wrong-summary";
    a.dataset.wrong = wa, a.dataset.exercise = ma;
    const changes = compareSets().lines();
    if (!changes.length) p(w("same"));
    const ul = document.createElement("ul");
    ul.id = "changes";
    for (const l of changes.slice(0, 8)) ul.appendChild(Object.assign(document.createElement("li"), { textContent: l }));
    if (changes.length > 8) ul.appendChild(Object.assign(document.createElement("li"), { textContent: w("andMore", changes.length - 8) }));
    if (changes.length) box.appendChild(ul);
  }
  function rules() {
    const f = $("rule-choice");
    for (const l of f.querySelectorAll("label")) l.remove();
    for (const r of Object.keys(RULES)) {
      const l = document.createElement("label"), i = document.createElement("input");
      i.type = "radio", i.name = "rule", i.value = r, i.checked = r === rule;
      l.append(i, " " + w("rule")[r]);
      f.appendChild(l);
    }
  }
  $("rule-choice").addEventListener("change", (e) => {
    rule = e.target.value;
    lit = null, picked = null;
    stepReset();
    if (good) draw();
  });

  // ---- step by step ----------------------------------------------------------------------
  const steps = { i: null, counts: new Map(), hist: [0], best: 0, timer: 0 };
  function stepReset() {
    clearInterval(steps.timer);
    steps.timer = 0;
    steps.i = null, steps.counts = new Map(), steps.hist = [0], steps.best = 0;
    $("step-play").textContent = w("stepPlay");
  }
  function stepTo(i) {  // counts the points before i, from where it is: one point per step
    if (!good) return;
    const k = keysOf(good);
    if (steps.i === null) steps.i = 0;
    i = Math.max(0, Math.min(i, good.n));
    if (Math.abs(i - steps.i) > i) steps.i = 0, steps.counts = new Map(), steps.hist = [0], steps.best = 0;
    const key = (j) => k.kx[j] + "," + k.ky[j], h = steps.hist;
    while (steps.i < i) {
      const s = key(steps.i++), c = (steps.counts.get(s) || 0) + 1;
      steps.counts.set(s, c);
      h[c - 1] = (h[c - 1] || 0) - (c > 1), h[c] = (h[c] || 0) + 1;
      if (c > steps.best) steps.best = c;
    }
    while (steps.i > i) {
      const s = key(--steps.i), c = steps.counts.get(s);
      if (c === 1) steps.counts.delete(s); else steps.counts.set(s, c - 1);
      h[c] -= 1, h[c - 1] = (h[c - 1] || 0) + (c > 1);
      while (steps.best && !h[steps.best]) --steps.best;
    }
    stepShow();
  }
  function chain(a, b, signed) {  // Euclid's pairs, as the rule takes them
    if (!signed) a = Math.abs(a), b = Math.abs(b);
    const out = [pair(a, b)];
    while (b) [a, b] = [b, a % b], out.push(pair(a, b));
    return out.join(" → ");
  }
  function stepShow() {
    const box = $("step-info");
    box.replaceChildren();
    const p = (t) => box.appendChild(Object.assign(document.createElement("p"), { textContent: t }));
    for (const e of dotsG.querySelectorAll(".later")) e.classList.remove("later");
    stepG.replaceChildren();
    if (!good || steps.i === null) return p(w("stepNone"));
    const { n, xs, ys, x0, y0 } = good, k = keysOf(good), i = steps.i - 1;
    for (const e of dotsG.children) if (Number(e.dataset.index) >= steps.i) e.classList.add("later");
    if (i < 0) return p(w("stepNone"));
    const dx = xs[i] - x0, dy = ys[i] - y0, g = k.gs[i], key = pair(k.kx[i], k.ky[i]);
    p(w("stepAt", grouped(i + 1), grouped(n), pair(xs[i], ys[i]), pair(dx, dy)));
    if (rule === "axes" && (!dx || !dy)) p(w("notReduced", key));
    else {
      const eg = rule === "signed" ? signedGcd(dx, dy) : rule === "exercise" ? g : absGcd(dx, dy);
      if (rule === "exercise" && (!dx || !dy)) p(w("axisGcd", dx, dy, g));
      else if (rule === "std" || rule === "lines") p(w("euclid", chain(dx, dy, false), eg) + " " + w("absGcd", dx, dy, eg));
      else p(w("euclid", chain(dx, dy, rule === "signed"), eg));
      p(w("keyIs", pair(dx, dy), eg, pair(dx / eg, dy / eg)));
      if (rule === "lines" && pair(dx / eg, dy / eg) !== key) p(w("flip", key));
    }
    p(w("counts", steps.counts.get(k.kx[i] + "," + k.ky[i]), steps.best));
    if (steps.i === n) p(w("stepDone", steps.best));
    const r = el("g", { class: "ring-at", transform: `translate(${sx(xs[i])} ${sy(ys[i])})` }, stepG);
    el("circle", { class: "ring", r: 16 }, r);
  }
  const stepBy = (d) => stepTo((steps.i === null ? 0 : steps.i) + d);
  $("step-start").addEventListener("click", () => { stepReset(); stepTo(0); });
  $("step-back").addEventListener("click", () => stepBy(-1));
  $("step-next").addEventListener("click", () => stepBy(1));
  $("step-end").addEventListener("click", () => good && stepTo(good.n));
  $("step-play").addEventListener("click", () => {
    if (steps.timer) {
      clearInterval(steps.timer), steps.timer = 0;
      $("step-play").textContent = w("stepPlay");
      return;
    }
    if (!good) return;
    if (steps.i === null || steps.i >= good.n) stepReset(), stepTo(0);
    $("step-play").textContent = w("stepPause");
    steps.timer = setInterval(() => {
      stepBy(1);
      if (steps.i >= good.n) $("step-play").click();
    }, 1000 / Number($("speed").value));
  });
  $("speed").addEventListener("change", () => { if (steps.timer) $("step-play").click(), $("step-play").click(); });

  // ---- what the student does with the plane -----------------------------------------------
  function local(e) {  // the event's place in the plane's units
    const m = svg.getScreenCTM().inverse(), p = new DOMPoint(e.clientX, e.clientY).matrixTransform(m);
    return [Math.round(wx(p.x)), Math.round(wy(p.y))];
  }
  let dragging = null, dragged = false, drags = 0;
  svg.addEventListener("click", (e) => {
    if (!good || dragged) return;
    const target = e.target.closest(".point, .ref, .cursor");
    if (target && target.classList.contains("point")) {
      // A click on a repeated place removes one of its points: the last.
      const i = Number(target.dataset.index), { xs, ys, n } = good;
      let j = i;
      for (let q = n - 1; q > i; --q) if (xs[q] === xs[i] && ys[q] === ys[i]) { j = q; break; }
      planeEdit({ what: "removed", make: () => removed(j) });
    } else if (!target) {
      const [x, y] = local(e);
      planeEdit({ what: "added", make: () => added(x, y) });
    }
  });
  svg.addEventListener("pointerdown", (e) => {
    if (!good || !e.target.closest(".ref")) return;
    dragging = "drag" + ++drags, dragged = false;
    svg.setPointerCapture(e.pointerId);
  });
  let pointed = 0;
  svg.addEventListener("pointermove", (e) => {
    if (!good) return;
    const [x, y] = local(e);
    if (!pointed) pointed = requestAnimationFrame(() => { pointed = 0; $("pointer").textContent = pair(x, y); });
    const p = e.target.closest && e.target.closest(".point");
    if (!dragging) return hover(p ? p.dataset.key : null);
    const [ox, oy] = refTo || [good.x0, good.y0];
    if (x === ox && y === oy) return;
    dragged = true;
    refTo = [x, y];
    place();
    planeEdit({ what: "moved", again: true, group: dragging, make: () => refTo && moved(refTo[0], refTo[1]) });
  });
  svg.addEventListener("pointerleave", () => { $("pointer").innerHTML = "&nbsp;"; });
  const stop = () => {
    if (!dragging) return;
    dragging = null;
    setTimeout(() => { dragged = false; }, 0);  // the click that ends a drag adds no point
  };
  svg.addEventListener("pointerup", stop);
  svg.addEventListener("pointercancel", stop);
  refG.addEventListener("keydown", (e) => {
    const d = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1] }[e.key];
    if (e.key === " " || e.key === "Enter") e.preventDefault();
    if (!d || !good) return;
    e.preventDefault();
    // Presses add up at once, however fast they come; the model answer answers the latest.
    const s = e.shiftKey ? 1 : arrowStep(), [x, y] = refTo || [good.x0, good.y0];
    refTo = [x + d[0] * s, y + d[1] * s];
    place();
    planeEdit({ what: "moved", again: true, make: () => refTo && moved(refTo[0], refTo[1]) });
  });
  curG.addEventListener("keydown", (e) => {
    if (!good || !good.n) return;
    const n = good.n, t = keysOf(good).t, same = (d) => {  // the next point of the same key
      for (let j = cur + d; j >= 0 && j < n; j += d) if (t.slot[j] === t.slot[cur]) return j;
      return cur;
    };
    const to = { ArrowRight: cur + 1, ArrowDown: cur + 1, ArrowLeft: cur - 1, ArrowUp: cur - 1, Home: 0, End: n - 1,
      PageDown: same(1), PageUp: same(-1) }[e.key];
    if (to !== undefined) {
      e.preventDefault();
      cur = Math.max(0, Math.min(n - 1, to));
      place();
      hover(null);
    } else if (e.key === "Delete" || e.key === "Backspace") {
      e.preventDefault();
      const i = cur;
      planeEdit({ what: "removed", make: () => removed(i), done: () => { cur = Math.min(i, good.n - 1); place(); if (!good.n) refG.focus(); } });
    } else if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      const k = keysOf(good), h = `${k.kx[cur]},${k.ky[cur]}`;
      picked = picked === h ? null : h;
      light(picked);
    }
  });
  curG.addEventListener("focus", () => { if (good && good.n) hover(null); });
  $("add").addEventListener("submit", (e) => {
    e.preventDefault();
    const x = $("add-x").value.trim(), y = $("add-y").value.trim(), ok = /^[+-]?\d+$/;
    $("add-x").setAttribute("aria-invalid", !ok.test(x)), $("add-y").setAttribute("aria-invalid", !ok.test(y));
    if (!ok.test(x) || !ok.test(y)) return void ($("add-message").textContent = w("badAdd"));
    $("add-message").textContent = "";
    // The numbers as they are typed: the model answer says whether they fit an int.
    planeEdit({ what: "added", make: () => added(x, y) });
  });
  const watch = new ResizeObserver(() => { if (good && measure()) draw(); });
  watch.observe(svg);

  // ---- undo, files, samples, links ----------------------------------------------------------
  $("undo").addEventListener("click", () => undo(true));
  $("redo").addEventListener("click", () => undo(false));
  document.addEventListener("keydown", (e) => {
    const inField = e.target.matches && e.target.matches("input, select");
    if (!(e.ctrlKey || e.metaKey) || e.altKey || inField) return;
    const k = e.key.toLowerCase();
    if (k === "z" || k === "y") {
      e.preventDefault();
      undo(k === "z" && !e.shiftKey);
    }
  });
  function open(file) {
    file.arrayBuffer().then((buf) => replace(new Uint8Array(buf)),
      () => refuse(`${file.name}: ${lang === "ko" ? "읽을 수 없습니다" : "cannot be read"}`, ""));
  }
  $("file").addEventListener("change", (e) => { if (e.target.files[0]) open(e.target.files[0]); e.target.value = ""; });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    if (e.target === $("instance") && !e.dataTransfer.files.length) return;  // text dropped in the box
    e.preventDefault();
    if (e.dataTransfer.files[0]) open(e.dataTransfer.files[0]);
  });
  // A link carries the instance's bytes in its fragment: #in= and each byte
  // as itself where it is a letter, a digit or one of - . _ ~, else as %XX.
  // Options after it, each after &: gcd=std|signed|lines|axes shows a wrong
  // gcd beside the exercise's; lang=en|ko.
  const unreserved = /[A-Za-z0-9\-._~]/;
  function linkOf(b) {
    let s = "";
    for (const c of b) s += unreserved.test(String.fromCharCode(c)) ? String.fromCharCode(c) : "%" + c.toString(16).toUpperCase().padStart(2, "0");
    return location.href.replace(/#.*$/, "") + "#in=" + s + (rule !== "exercise" ? "&gcd=" + rule : "");
  }
  function fromLink() {
    const f = location.hash.replace(/^#/, ""), o = {};
    for (const part of f.split("&")) {
      const i = part.indexOf("=");
      if (i > 0) o[part.slice(0, i)] = part.slice(i + 1);
    }
    if (o.lang === "en" || o.lang === "ko") lang = o.lang;
    if (o.gcd in RULES) rule = o.gcd;
    if (o.in === undefined) return null;
    const out = [];  // %XX is a byte; any other character is its UTF-8 bytes
    for (let i = 0; i < o.in.length; ++i) {
      const h = o.in.slice(i + 1, i + 3);
      if (o.in[i] === "%" && /^[0-9A-Fa-f]{2}$/.test(h)) out.push(parseInt(h, 16)), i += 2;
      else {
        const cp = o.in.codePointAt(i);
        out.push(...enc.encode(String.fromCodePoint(cp)));
        if (cp > 0xffff) ++i;
      }
    }
    return new Uint8Array(out);
  }
  $("share").addEventListener("click", () => {
    $("link-row").hidden = false;
    if (doc.length > LINK) {
      $("link").value = "";
      return say(w("tooLong", grouped(LINK)), true), void ($("refused").textContent = w("tooLong", grouped(LINK)));
    }
    const url = linkOf(doc);
    $("link").value = url;
    $("link").select();
    const copied = () => say(w("copied"), true), not = () => say(w("copyIt"), true);
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(url).then(copied, not);
    else not();
  });
  window.addEventListener("hashchange", () => {
    const b = fromLink();
    words(), rules();
    if (b) replace(b);
  });

  // ---- language --------------------------------------------------------------------------
  function words() {
    document.documentElement.lang = lang;
    document.title = w("title");
    for (const e of document.querySelectorAll("[data-word]")) e.textContent = w(e.getAttribute("data-word"));
    $("lang").textContent = w("lang");
    $("lang").lang = w("langCode");  // the button names the other language in that language
    $("check-link").href = lang === "ko" ? "check/#lang=ko" : "check/";
    const s = $("sample-buttons");
    s.replaceChildren();
    data.samples.forEach((sample, i) => {
      const b = Object.assign(document.createElement("button"), { type: "button", textContent: `${w("sample")} ${i + 1}` });
      b.className = "sample";
      b.addEventListener("click", () => replace(enc.encode(sample.text)));
      s.appendChild(b);
    });
    $("step-play").textContent = w(steps.timer ? "stepPause" : "stepPlay");
  }
  $("lang").addEventListener("click", () => {
    lang = lang === "en" ? "ko" : "en";
    words(), rules();
    textFromDoc(-1);
    if (good) draw();
    else if (doc.length) check();
  });

  // The page check/ (web/check/), where it is served beside this one: a
  // solution judged and its counterexample found. Opened from disk, or
  // posted alone, the page asks for nothing and shows no link.
  if (/^https?:$/.test(location.protocol)) {
    fetch("check/manifest.json", { method: "HEAD" }).then((r) => { $("check-link").hidden = !r.ok; }, () => {});
  }

  // For the tests and for who inspects the page: the bytes the model answer reads.
  window.tallyInput = () => Array.from(doc);
  const linked = fromLink();
  words(), rules();
  // It opens on keys, the sample that the statement and the READMEs draw.
  doc = linked || enc.encode((data.samples.find((s) => s.name === "keys") || data.samples[0]).text);
  textFromDoc(0);
  load().then(() => { check(); return new Promise((ok) => { const t = setInterval(() => { if (!busy) clearInterval(t), ok(); }, 10); }); })
    .then(() => document.body.setAttribute("data-ready", "1"));
})();
