# Writes the site's index.html from the page's template with the style sheet, the program's script,
# the workers' script and the page's script inside it: a first visit then waits for none of them to
# arrive, and each request costs a browser tens of milliseconds before the window can be made.
# The page's Content-Security-Policy names each script it runs and its style sheet by their hashes,
# taken here from the page as written, so that the policy always allows this build's and no other.
#   cmake -DTEMPLATE=index.html.in -DSTYLE=page.css -DPROGRAM=kwadrix.js -DWORKER=worker.js
#         -DPAGE=page.js -DOUTPUT=index.html -P inline_page.cmake
cmake_minimum_required(VERSION 3.25)  # for while() and if() as the project's own CMake reads them
foreach(part STYLE PROGRAM WORKER PAGE)
  file(READ ${${part}} text)
  # Text that would end its element early, or that the parser reads apart inside a script.
  string(TOLOWER "${text}" lower)
  if(lower MATCHES "</script|</style|<!--")
    message(FATAL_ERROR "${${part}} cannot stand inside the page: it holds </script, </style or <!--")
  endif()
  set(KWADRIX_${part} "${text}")
endforeach()

# A SHA-256 digest in hex digits as the base64 that a hash source of a policy writes.
function(base64_of_hex hex out)
  set(alphabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  string(LENGTH "${hex}" length)
  set(text "")
  set(at 0)
  while(at LESS length)
    string(SUBSTRING "${hex}" ${at} 6 group)  # three bytes, or what is left at the end
    string(LENGTH "${group}" digits)
    math(EXPR bytes "${digits} / 2")
    math(EXPR value "0x${group} << (8 * (3 - ${bytes}))")
    math(EXPR letters "${bytes} + 1")  # and '=' for each byte short of three
    foreach(place RANGE 3)
      if(place LESS letters)
        math(EXPR index "(${value} >> (18 - 6 * ${place})) & 63")
        string(SUBSTRING "${alphabet}" ${index} 1 letter)
        string(APPEND text "${letter}")
      else()
        string(APPEND text "=")
      endif()
    endforeach()
    math(EXPR at "${at} + 6")
  endwhile()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The hash sources of the scripts the page runs and of its style sheets, each element's text as it
# stands between its tags. The workers' script (text/plain) is never run by the page, and is left
# out; comments are passed over.
function(hash_sources page scripts_out styles_out)
  set(scripts "")
  set(styles "")
  set(rest "${page}")
  while(TRUE)
    string(REGEX MATCH "<!--|<(script|style)[^>]*>" tag "${rest}")
    if(NOT tag)
      break()
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${tag}" at)
    string(LENGTH "${tag}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    if(tag STREQUAL "<!--")
      set(close "-->")
    else()
      set(close "</${name}")
    endif()
    string(FIND "${rest}" "${close}" end)
    if(end EQUAL -1)
      message(FATAL_ERROR "${TEMPLATE}: ${tag} is never closed")
    endif()
    string(SUBSTRING "${rest}" 0 ${end} body)
    string(SUBSTRING "${rest}" ${end} -1 rest)
    if(tag STREQUAL "<!--" OR (tag MATCHES "type=" AND NOT tag MATCHES "type=\"(text/javascript|module)\""))
      continue()
    endif()
    string(SHA256 digest "${body}")
    base64_of_hex(${digest} hash)
    if(name STREQUAL "script")
      string(APPEND scripts " 'sha256-${hash}'")
    else()
      string(APPEND styles " 'sha256-${hash}'")
    endif()
  endwhile()
  string(STRIP "${scripts}" scripts)
  string(STRIP "${styles}" styles)
  set(${scripts_out} "${scripts}" PARENT_SCOPE)
  set(${styles_out} "${styles}" PARENT_SCOPE)
endfunction()

# Written once to read the hashes off, then again with them in the policy, which stands outside
# every script and style sheet. The browser reads a line break as \n whatever it was in the file,
# and hashes what it read: so does the page, that the hashes hold for a checkout with \r\n too.
file(READ ${TEMPLATE} template)
macro(make_page)
  string(CONFIGURE "${template}" page @ONLY)
  string(REPLACE "\r\n" "\n" page "${page}")
  string(REPLACE "\r" "\n" page "${page}")
endmacro()
set(KWADRIX_SCRIPT_HASHES "")
set(KWADRIX_STYLE_HASHES "")
make_page()
hash_sources("${page}" KWADRIX_SCRIPT_HASHES KWADRIX_STYLE_HASHES)
make_page()
file(WRITE ${OUTPUT} "${page}")
