// worker.js: new puzzles made and solutions counted away from the page, so that it answers input
// meanwhile. The same program as the page's; each worker does one piece of work and is ended.
'use strict';
importScripts('kwadrix.js');
const ready = createKwadrix();
onmessage = async (event) => {
  const module = await ready;
  const length = module.lengthBytesUTF8(event.data) + 1;
  const job = module._malloc(length);
  module.stringToUTF8(event.data, job, length);
  const pointer = module._kw_run_job(job);
  module._free(job);
  const text = pointer ? module.UTF8ToString(pointer) : '';
  if (pointer) module._kw_free(pointer);
  postMessage(text);
};
