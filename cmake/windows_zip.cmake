# Packs the Windows zip (cmake -P): one folder, named as the zip, holding the programs, the README as
# text and WINDOWS.txt, both with Windows line ends, so that Notepad of any age shows their lines.
#   -DNAME=scnedit-VERSION-win64 -DOUT_DIR=... -DPROGRAMS=a.exe;b.exe -DREADME=... -DNOTES=...
set(stage ${OUT_DIR}/.zip-stage)
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/${NAME})
foreach(program ${PROGRAMS})
  file(COPY ${program} DESTINATION ${stage}/${NAME})
endforeach()

function(copy_with_crlf from to)
  file(READ ${from} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${to} "${text}")
endfunction()
copy_with_crlf(${README} ${stage}/${NAME}/README.txt)
copy_with_crlf(${NOTES} ${stage}/${NAME}/WINDOWS.txt)

file(REMOVE ${OUT_DIR}/${NAME}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${OUT_DIR}/${NAME}.zip --format=zip ${NAME}
                WORKING_DIRECTORY ${stage} RESULT_VARIABLE packed)
file(REMOVE_RECURSE ${stage})
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "the zip ${NAME}.zip could not be written")
endif()
