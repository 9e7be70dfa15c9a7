# Lays out the browser build's page in SITE_DIR: one folder that any static web host can
# serve as it is. It holds the page, its script and manifest, the icons, the program
# (hedgerow.js, hedgerow.wasm), the game's data (hedgerow.data) and a service worker that
# keeps all of them for offline play, named by this build so a new build replaces the old.
# cmake -DPROGRAM_DIR=... -DPAGE_DIR=... -DICON_DIR=... -DSITE_DIR=... -P lay_out_site.cmake
set(PROGRAM_FILES hedgerow.js hedgerow.wasm hedgerow.data)
set(PAGE_FILES index.html hedgerow-page.js manifest.webmanifest)

file(REMOVE_RECURSE ${SITE_DIR})
file(MAKE_DIRECTORY ${SITE_DIR}/icons)
set(cached "")
set(digests "")
foreach(name ${PROGRAM_FILES})
  file(COPY ${PROGRAM_DIR}/${name} DESTINATION ${SITE_DIR})
endforeach()
foreach(name ${PAGE_FILES})
  file(COPY ${PAGE_DIR}/${name} DESTINATION ${SITE_DIR})
endforeach()
file(GLOB icons RELATIVE ${ICON_DIR} ${ICON_DIR}/*.png)
foreach(name ${icons})
  file(COPY ${ICON_DIR}/${name} DESTINATION ${SITE_DIR}/icons)
  list(APPEND PAGE_FILES icons/${name})
endforeach()

foreach(name ${PAGE_FILES} ${PROGRAM_FILES})
  file(SHA256 ${SITE_DIR}/${name} digest)
  string(APPEND digests "${digest}")
  string(APPEND cached "  './${name}',\n")
endforeach()
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 HEDGEROW_BUILD)
set(HEDGEROW_CACHED_FILES "  './',\n${cached}")
configure_file(${PAGE_DIR}/service-worker.js.in ${SITE_DIR}/service-worker.js @ONLY)
