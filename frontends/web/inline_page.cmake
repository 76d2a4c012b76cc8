# Writes the site's index.html from the page's template with the style sheet, the program's script,
# the workers' script and the page's script inside it: a first visit then waits for none of them to
# arrive, and each request costs a browser tens of milliseconds before the window can be made.
#   cmake -DTEMPLATE=index.html.in -DSTYLE=page.css -DPROGRAM=kwadrix.js -DWORKER=worker.js
#         -DPAGE=page.js -DOUTPUT=index.html -P inline_page.cmake
foreach(part STYLE PROGRAM WORKER PAGE)
  file(READ ${${part}} text)
  # Text that would end its element early, or that the parser reads apart inside a script.
  string(TOLOWER "${text}" lower)
  if(lower MATCHES "</script|</style|<!--")
    message(FATAL_ERROR "${${part}} cannot stand inside the page: it holds </script, </style or <!--")
  endif()
  set(KWADRIX_${part} "${text}")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
