# Bakes the pictures and copies the fonts into ${POSY_ASSETS}.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_file(POSY_LATIN_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(POSY_CHINESE_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(COPY ${POSY_LATIN_FONT} ${POSY_CHINESE_FONT} DESTINATION ${POSY_ASSETS}/Fonts FOLLOW_SYMLINK_CHAIN)

add_executable(pack_atlas tools/bake/pack_atlas.cpp)
target_link_libraries(pack_atlas PRIVATE stb)
target_compile_options(pack_atlas PRIVATE -O2 -fno-sanitize=all)
set_target_properties(pack_atlas PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

file(GLOB pictures CONFIGURE_DEPENDS assets/Art/*/*.svg)
# Rewritten only when a picture comes or goes, which no picture's date would show.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/pictures.list CONTENT "${pictures}")

add_custom_command(
    OUTPUT ${POSY_ASSETS}/Pictures/index.txt
    COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/bake/bake_pictures.py ${PROJECT_SOURCE_DIR}/assets
            ${POSY_ASSETS}/Pictures --packer $<TARGET_FILE:pack_atlas> --spare-cache ${CMAKE_BINARY_DIR}/bake-cache
    DEPENDS pack_atlas ${pictures} ${CMAKE_BINARY_DIR}/pictures.list assets/Config/Vase.json
            assets/Config/VaseGoods.json tools/bake/bake_pictures.py tools/bake/compose_goods.py tools/bake/pictures.py
            tools/bake/cache.py
    COMMENT "Baking the pictures")
add_custom_target(bake ALL DEPENDS ${POSY_ASSETS}/Pictures/index.txt)
