# Writes OUTPUT, a C++ source that carries each language's compiled catalogue as bytes, so that
# the browser's program needs no file system: -DLANGUAGES="nl;en" -DLOCALEDIR=... -DOUTPUT=...
cmake_minimum_required(VERSION 3.21)  # file(COPY_FILE ... ONLY_IF_DIFFERENT)
set(arrays "")
set(lookups "")
foreach(language ${LANGUAGES})
  file(READ ${LOCALEDIR}/${language}/LC_MESSAGES/kwadrix.mo hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  # Lines of 24 bytes, for a file that editors and diffs can open.
  string(REGEX REPLACE "((0x..,){24})" "\\1\n    " bytes "${bytes}")
  string(MAKE_C_IDENTIFIER ${language} name)
  string(APPEND arrays "const uint8_t catalogue_${name}[] = {\n    ${bytes}};\n")
  string(APPEND lookups "  if (language == \"${language}\") return catalogue_${name};\n")
endforeach()
file(CONFIGURE OUTPUT ${OUTPUT}.new CONTENT "// Made by embed_catalogues.cmake from the build's catalogues.
#include \"frontends/web/embedded_catalogues.h\"

namespace {
@arrays@}  // namespace

std::span<const uint8_t> embeddedCatalogue(std::string_view language) {
@lookups@  return {};
}
" @ONLY)
# Unchanged catalogues leave the source as it was, and the program is not linked again.
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
