# Bakes the scores and recipes of assets/Sound.
foreach(tool abc2midi fluidsynth sox)
    find_program(POSY_${tool} ${tool} REQUIRED)
endforeach()
find_file(POSY_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(bake ${PROJECT_SOURCE_DIR}/tools/bake)
file(GLOB sound_sources CONFIGURE_DEPENDS assets/Sound/* ${bake}/sound_*.py)
add_custom_command(OUTPUT ${POSY_ASSETS}/Sound/Index.json DEPENDS ${sound_sources} ${bake}/bake_sound.py ${bake}/cache.py
                   COMMAND Python3::Interpreter -B ${bake}/bake_sound.py ${PROJECT_SOURCE_DIR}/assets/Sound
                           ${POSY_SOUND_FONT} ${POSY_ASSETS}/Sound --spare-cache ${CMAKE_BINARY_DIR}/bake-cache
                   COMMENT "Baking the music and the sound effects")
add_custom_target(sound ALL DEPENDS ${POSY_ASSETS}/Sound/Index.json)
