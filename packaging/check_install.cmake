# Installs the build into a scratch DESTDIR and checks what lands there: exactly
# the expected files, a runnable program, icons of the right sizes, and a menu
# entry and software-centre description that point at things that exist.
#
#   cmake -DBUILD_DIR=... -DSTAGE=... -DAPP_ID=... -DICON_SIZES=32;48 -P check_install.cmake

cmake_minimum_required(VERSION 3.22)

foreach(var BUILD_DIR STAGE APP_ID ICON_SIZES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install.cmake needs -D${var}=...")
  endif()
endforeach()

set(prefix usr)
set(root ${STAGE}/${prefix})
set(problems "")
macro(problem text)
  string(APPEND problems "\n  ${text}")
endmacro()

file(REMOVE_RECURSE ${STAGE})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${STAGE}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /${prefix}
  RESULT_VARIABLE result
  OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${result})")
endif()

# Nothing more and nothing less: a stray library or test program in the
# package is as wrong as a missing icon.
set(expected
  bin/kemora
  share/applications/kemora.desktop
  share/doc/kemora/changelog.gz
  share/doc/kemora/copyright
  share/man/man1/kemora.1.gz
  share/icons/hicolor/scalable/apps/kemora.svg
  share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/kemora.png)
endforeach()
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${root} ${STAGE}/*)
list(SORT expected)
list(SORT installed)
foreach(file IN LISTS expected)
  if(NOT file IN_LIST installed)
    problem("missing: /${prefix}/${file}")
  endif()
endforeach()
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected)
    problem("not expected: ${file}")
  endif()
endforeach()

# The program: an ELF file with the execute bit.
if(EXISTS ${root}/bin/kemora)
  file(READ ${root}/bin/kemora magic LIMIT 4 HEX)
  execute_process(COMMAND test -x ${root}/bin/kemora RESULT_VARIABLE not_executable)
  if(NOT magic STREQUAL "7f454c46" OR NOT not_executable EQUAL 0)
    problem("/${prefix}/bin/kemora is not an executable program")
  endif()
endif()

# Each PNG is a PNG of its directory's size (width and height from the IHDR).
foreach(size IN LISTS ICON_SIZES)
  set(png ${root}/share/icons/hicolor/${size}x${size}/apps/kemora.png)
  if(NOT EXISTS ${png})
    continue()
  endif()
  file(READ ${png} signature LIMIT 8 HEX)
  file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${ihdr}" 0 8 w)
  string(SUBSTRING "${ihdr}" 8 8 h)
  math(EXPR w "0x${w}")
  math(EXPR h "0x${h}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT w EQUAL size OR NOT h EQUAL size)
    problem("${size}x${size}/apps/kemora.png is ${w}x${h}, not ${size}x${size}")
  endif()
endforeach()

# The scalable icon is square.
set(svg ${root}/share/icons/hicolor/scalable/apps/kemora.svg)
if(EXISTS ${svg})
  file(READ ${svg} text)
  set(width "")
  set(height "")
  if(text MATCHES "<svg[^>]*viewBox=\"[-0-9.]+ [-0-9.]+ ([0-9.]+) ([0-9.]+)\"")
    set(width ${CMAKE_MATCH_1})
    set(height ${CMAKE_MATCH_2})
  endif()
  if(NOT width OR NOT width STREQUAL height)
    problem("the scalable icon's view box is not square")
  endif()
endif()

# The menu entry starts the installed program and names the installed icon.
set(desktop ${root}/share/applications/kemora.desktop)
if(EXISTS ${desktop})
  file(STRINGS ${desktop} exec REGEX "^Exec=")
  file(STRINGS ${desktop} icon REGEX "^Icon=")
  string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
  string(REGEX REPLACE "^Icon=" "" icon "${icon}")
  if(NOT exec OR NOT EXISTS ${root}/bin/${exec})
    problem("Exec=${exec} names no installed program")
  endif()
  if(NOT icon OR NOT EXISTS ${root}/share/icons/hicolor/scalable/apps/${icon}.svg)
    problem("Icon=${icon} names no installed icon")
  endif()
endif()

# The software-centre description launches the installed menu entry and
# offers the installed program.
set(metainfo ${root}/share/metainfo/${APP_ID}.metainfo.xml)
if(EXISTS ${metainfo})
  file(READ ${metainfo} text)
  if(NOT text MATCHES "<id>${APP_ID}</id>")
    problem("the metainfo file's <id> is not ${APP_ID}")
  endif()
  set(launchable "")
  set(binary "")
  if(text MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
    set(launchable ${CMAKE_MATCH_1})
  endif()
  if(text MATCHES "<binary>([^<]+)</binary>")
    set(binary ${CMAKE_MATCH_1})
  endif()
  if(NOT launchable OR NOT EXISTS ${root}/share/applications/${launchable})
    problem("the metainfo launchable \"${launchable}\" names no installed menu entry")
  endif()
  if(NOT binary OR NOT EXISTS ${root}/bin/${binary})
    problem("the metainfo binary \"${binary}\" names no installed program")
  endif()
endif()

if(problems)
  message(FATAL_ERROR "The installed files are not as expected:${problems}")
endif()
file(REMOVE_RECURSE ${STAGE})
