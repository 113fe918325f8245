# Writes a section 6 manual page from a program's --help text.
#   cmake -DPROGRAM=path -DNAME=quorvane -DTITLE="..." -DVERSION=x.y.z -DOUT=file.6 -P manpage.cmake
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help RESULT_VARIABLE rc
  ENCODING UTF-8)
if(NOT rc EQUAL 0 OR help STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help failed (${rc})")
endif()
string(TOUPPER "${NAME}" upper)
set(saves "")
if(NAME STREQUAL "quorvane")
  set(saves ".TP
.I ~/.local/share/Quorvane/saves/
saved games and the quick save (\\fI$XDG_DATA_HOME/Quorvane/saves\\fR)
")
endif()
# roff reads a backslash as an escape and a leading dot or quote as a request.
string(REPLACE "\\" "\\e" help "${help}")
string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" help "\n${help}")
string(REGEX REPLACE "^\n" "" help "${help}")
string(REGEX REPLACE "\n+$" "" help "${help}")
file(WRITE ${OUT}
".TH ${upper} 6 \"\" \"${NAME} ${VERSION}\" \"Games\"
.SH NAME
${NAME} \\- ${TITLE}
.SH DESCRIPTION
The text below is what
.B ${NAME} --help
prints.
.PP
.nf
${help}
.fi
.SH FILES
.TP
.I share/quorvane/
pictures, sounds, songs, texts and the shipped cases, beside the
.I bin/
folder the program runs from
${saves}.TP
.I ~/.local/share/Quorvane/cases/
cases of your own, with their pictures beside them
")
