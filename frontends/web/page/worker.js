// worker.js: new puzzles made and solutions counted away from the page, so that it answers input
// meanwhile. Each worker does one piece of work and is ended. It is no file of the site: the page
// makes it of its own copy of the program's script with this one after it, and its first message
// is the program the page compiled, so that a worker runs the page's build even once the site has
// moved on to another.
'use strict';
let ready = null;
onmessage = async (event) => {
  if (!ready) {
    const program = event.data;
    ready = createKwadrix({
      instantiateWasm: (imports, receive) => {
        // Thrown outside the promise, so that it reaches the page as the worker's error.
        WebAssembly.instantiate(program, imports).then((instance) => receive(instance, program),
          (error) => setTimeout(() => { throw error; }));
        return {};  // the exports come later, through receive
      },
    });
    return;
  }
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
