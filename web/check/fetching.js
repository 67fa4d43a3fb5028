// fetch, with each response's bytes counted as they come, so that the page
// can show how much of the toolchain has come: report(url, bytes so far).
// (The packages' own counts are of their own files, not of the page's.)
export function countFetches(report) {
  const plain = globalThis.fetch.bind(globalThis);
  globalThis.fetch = async (input, init) => {
    const r = await plain(input, init);
    if (!r.body) return r;
    const url = String(input instanceof Request ? input.url : input);
    let done = 0;
    const counted = r.body.pipeThrough(new TransformStream({
      transform(chunk, out) { out.enqueue(chunk); report(url, (done += chunk.length)); },
    }));
    // the same status and headers: WebAssembly.compileStreaming wants application/wasm
    return new Response(counted, { status: r.status, statusText: r.statusText, headers: r.headers });
  };
}
