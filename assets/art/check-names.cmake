# The picture names the game and its screens ask for. pictures.txt may list more, but never fewer:
# a name dropped from the list must fail here, not as a placeholder on a player's screen.
#   cmake -DDIR=<program folder> -P check-names.cmake
set(names
  varnok presents intro-logo intro-back menu space stars manual outro
  loi1 loi2 loi3 loi4 loi5 loi6 loi7 loi8 loi9 loi10
  "logo mini" orlenka night turn ShipOffice bluescreen desktop doors thelaw browser homepage
  argument argumentwelcome misc court news)
foreach(n RANGE 1 6)
  list(APPEND names lawyer${n} lawyerBig${n} judge${n})
endforeach()
foreach(p dm df bm bf zm zf)
  foreach(n RANGE 1 3)
    list(APPEND names ${p}${n})
  endforeach()
endforeach()
set(ui frame balloon-tail busy action-panel paw objection spy computer organiser report meeting receive endturn
  examine talk close help hourglass tick arrow-up arrow-down page-prev page-close page-next
  paw-info paw-media paw-log paw-close cursor-examine icon-browser icon-argument icon-law icon-leave
  win-close chat-hangup chat-ok)

set(missing)
foreach(n IN LISTS names)
  if(NOT EXISTS "${DIR}/${n}.jpg")
    list(APPEND missing "${n}.jpg")
  endif()
endforeach()
foreach(n IN LISTS ui)
  if(NOT EXISTS "${DIR}/ui/${n}.png")
    list(APPEND missing "ui/${n}.png")
  endif()
endforeach()
if(missing)
  string(REPLACE ";" ", " missing "${missing}")
  message(FATAL_ERROR "missing from ${DIR}: ${missing}")
endif()
