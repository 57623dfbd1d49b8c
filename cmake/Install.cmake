# `cmake --install build --prefix FOLDER` gives a game that runs from wherever the folder is put.
set(share share/posy-lane)
install(TARGETS posy-lane DESTINATION bin)
foreach(folder ${POSY_DATA_FOLDERS})
    install(DIRECTORY assets/${folder} DESTINATION ${share})
endforeach()
install(DIRECTORY ${POSY_ASSETS}/Fonts ${POSY_ASSETS}/Pictures ${POSY_ASSETS}/Sound DESTINATION ${share})

install(FILES assets/posy-lane.desktop DESTINATION share/applications)
install(FILES assets/Art/Title/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME posy-lane.svg)

# The fonts, and the instruments that play the music.
foreach(package fonts-quicksand fonts-wqy-microhei fluid-soundfont-gm)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION share/doc/posy-lane/licences RENAME ${package}.txt)
endforeach()
install(FILES /usr/share/common-licenses/Apache-2.0 DESTINATION share/doc/posy-lane/licences)
