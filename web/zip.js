// A zip archive of files stored as they are (no compression), as PKWARE's
// APPNOTE describes it: each file after its local header, then the central
// directory that lists them, then its end record. Every number is little
// endian; names are ASCII; times are the DOS date and time, local.
var RadixPage = RadixPage || {};

RadixPage.zip = (() => {
  const kLocalHeader = 0x04034b50;
  const kCentralHeader = 0x02014b50;
  const kEndOfDirectory = 0x06054b50;
  const kVersion = 20;  // 2.0: what an archive of stored files needs

  // The CRC-32 of zip (the polynomial 0xEDB88320, reflected), a byte at a time.
  const kCrcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
      let c = n;
      for (let bit = 0; bit < 8; ++bit) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
      table[n] = c;
    }
    return table;
  })();

  function crc32(bytes) {
    let crc = 0xffffffff;
    for (const byte of bytes) crc = kCrcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
    return (crc ^ 0xffffffff) >>> 0;
  }

  function dosTime(date) { return (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1); }

  function dosDate(date) {
    return ((Math.max(date.getFullYear(), 1980) - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate();
  }

  // The fields that the local and the central header share, from "version
  // needed" to the name's length.
  function commonFields(view, at, file) {
    view.setUint16(at, kVersion, true);
    view.setUint16(at + 2, 0, true);  // flags
    view.setUint16(at + 4, 0, true);  // stored
    view.setUint16(at + 6, dosTime(file.date), true);
    view.setUint16(at + 8, dosDate(file.date), true);
    view.setUint32(at + 10, file.crc, true);
    view.setUint32(at + 14, file.bytes.length, true);  // compressed size
    view.setUint32(at + 18, file.bytes.length, true);
    view.setUint16(at + 22, file.name.length, true);
  }

  function localHeader(file) {
    const view = new DataView(new ArrayBuffer(30));
    view.setUint32(0, kLocalHeader, true);
    commonFields(view, 4, file);
    return view;  // no extra field
  }

  function centralHeader(file, offset) {
    const view = new DataView(new ArrayBuffer(46));
    view.setUint32(0, kCentralHeader, true);
    view.setUint16(4, kVersion, true);  // made by: MS-DOS, 2.0
    commonFields(view, 6, file);
    view.setUint32(42, offset, true);  // no extra field, comment, disk or attributes
    return view;
  }

  function endOfDirectory(count, size, offset) {
    const view = new DataView(new ArrayBuffer(22));
    view.setUint32(0, kEndOfDirectory, true);
    view.setUint16(8, count, true);
    view.setUint16(10, count, true);
    view.setUint32(12, size, true);
    view.setUint32(16, offset, true);
    return view;
  }

  // files: [{name, bytes (Uint8Array), date}]; the archive as a Blob.
  function archive(files) {
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const given of files) {  // (no destructuring: emscripten's optimizer drops it)
      const file = {name: new TextEncoder().encode(given.name), bytes: given.bytes, date: given.date,
                    crc: crc32(given.bytes)};
      parts.push(localHeader(file), file.name, file.bytes);
      directory.push(centralHeader(file, offset), file.name);
      offset += 30 + file.name.length + file.bytes.length;
    }
    const size = directory.reduce((sum, part) => sum + part.byteLength, 0);
    return new Blob([...parts, ...directory, endOfDirectory(files.length, size, offset)], {type: 'application/zip'});
  }

  return {archive};
})();
