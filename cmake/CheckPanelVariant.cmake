# cmake -DOBJDUMP=.. -DPANEL_BIN=.. -DDESKTOP_BIN=.. -P CheckPanelVariant.cmake
# Reads what Platform::isPanel() returns in each binary from its machine code.
function(is_panel_value bin out)
  execute_process(COMMAND ${OBJDUMP} -d --no-show-raw-insn --disassemble=_ZN8Platform7isPanelEv ${bin}
                  OUTPUT_VARIABLE asm RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "objdump failed on ${bin}")
  endif()
  if(asm MATCHES "movs?[ \t]+(r0|w0|eax), #?\\$?(0x)?([01])")
    set(${out} ${CMAKE_MATCH_3} PARENT_SCOPE)
  elseif(asm MATCHES "xor[ \t]+%eax, ?%eax")
    set(${out} 0 PARENT_SCOPE)
  else()
    message(FATAL_ERROR "Platform::isPanel not found or not understood in ${bin}:\n${asm}")
  endif()
endfunction()

is_panel_value(${PANEL_BIN} panel)
is_panel_value(${DESKTOP_BIN} desktop)
message(STATUS "isPanel(): program ${panel}, test program ${desktop}")
if(NOT panel EQUAL 1 OR NOT desktop EQUAL 0)
  message(FATAL_ERROR "panel build mixes the platform layers: program ${panel}, test program ${desktop}")
endif()
