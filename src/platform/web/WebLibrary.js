// JavaScript that the browser build links in (emcc --js-library).
mergeInto(LibraryManager.library, {
  // SDL2's audio and event code, built from Debian's source rather than as emscripten's port,
  // calls these helpers of the runtime; this entry point pulls them into the page.
  sw_web_runtime_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  sw_web_runtime_helpers: function() {},
});
