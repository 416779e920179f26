// The program's code (WebAssembly) is kept in the page gzip-compressed, in
// base64, in the script element "program-code" (cmake/web-pack.py): it is
// unpacked and started here, in place of the copy that the link would hold.
Module.instantiateWasm = (imports, started) => {
  const packed = atob(document.getElementById('program-code').textContent);
  const bytes = new Uint8Array(packed.length);
  for (let i = 0; i < packed.length; ++i) bytes[i] = packed.charCodeAt(i);
  const code = new Response(new Blob([bytes]).stream().pipeThrough(new DecompressionStream('gzip')));
  code.arrayBuffer()
      .then(buffer => WebAssembly.instantiate(buffer, imports))
      .then(result => started(result.instance, result.module))
      .catch(error => RadixPage.ending.fault(error));
  return {};
};
