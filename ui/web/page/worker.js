// worker.js: new puzzles made away from the page, so that it answers input meanwhile. The same
// program as the page's; each worker makes one puzzle and is ended.
'use strict';
importScripts('kwadrix.js');
const ready = createKwadrix();
onmessage = async (event) => {
  const module = await ready;
  const { size, grade, high, low } = event.data;
  const pointer = module._kw_make_puzzle(size, grade, high, low);
  const text = pointer ? module.UTF8ToString(pointer) : null;
  if (pointer) module._kw_free(pointer);
  postMessage(text);
};
