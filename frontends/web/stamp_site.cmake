# Writes the site's service worker with the list of files it keeps and a version made from their
# contents, so that any change of any file makes a new version.
#   cmake -DSITE=dir -DTEMPLATE=sw.js.in -DFILES="a;b;..." -P stamp_site.cmake
set(hashes "")
foreach(file ${FILES})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes "${file}:${hash}\n")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 KWADRIX_SITE_VERSION)
list(JOIN FILES "\",\n  \"" joined)
set(KWADRIX_SITE_FILES "[\n  \"${joined}\"\n]")
configure_file(${TEMPLATE} ${SITE}/sw.js @ONLY)
