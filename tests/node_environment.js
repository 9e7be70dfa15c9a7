// Runs before a wasm test program under node: emscripten gives the program an environment of
// its own, so GoogleTest's variables (sharding, filters) are handed over from node's.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  for (var name in process.env) {
    if (name.indexOf('GTEST_') === 0) ENV[name] = process.env[name];
  }
});
