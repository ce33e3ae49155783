# Generated demo data: the baked fonts, the art and the sounds are made at build
# time by the generators under tools/ and written into the stage folder; each
# recipe touches a stamp that the archive depends on.
set(generated_stamp_dir ${CMAKE_CURRENT_BINARY_DIR}/generated)

find_file(QUENTHIRA_FONT_SANS DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)
find_file(QUENTHIRA_FONT_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH REQUIRED)

# One recipe: runs the command, then touches the stamp named after the recipe.
function(quenthira_generate name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "COMMAND;DEPENDS;BYPRODUCTS")
  set(stamp ${generated_stamp_dir}/${name}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${arg_COMMAND}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${generated_stamp_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${arg_DEPENDS}
    BYPRODUCTS ${arg_BYPRODUCTS}
    COMMENT "Generating demo data: ${name}"
    VERBATIM)
  set(generated_stamps ${generated_stamps} ${stamp} PARENT_SCOPE)
endfunction()

# Fonts: one document per face and size, one glyph texture per colour; the
# colours are name and value pairs after the size, the three below by default.
set(font_colours white ffffff brown 4a2a10 gold ffe9a0:c8901c)
function(quenthira_bake_font id font pixels)
  set(document ${QUENTHIRA_STAGE_DIR}/fonts/${id}.xui)
  set(arguments ${font} ${pixels} ${id} ${document})
  set(outputs ${document})
  set(colours ${ARGN})
  if(NOT colours)
    set(colours ${font_colours})
  endif()
  while(colours)
    list(POP_FRONT colours colour_name colour_value)
    set(texture ${QUENTHIRA_STAGE_DIR}/fonts/${id}_${colour_name}.png)
    list(APPEND arguments ${texture} ${colour_value})
    list(APPEND outputs ${texture})
  endwhile()
  quenthira_generate(font_${id}
    COMMAND $<TARGET_FILE:fontbake> ${arguments}
    DEPENDS fontbake ${font}
    BYPRODUCTS ${outputs})
  set(generated_stamps ${generated_stamps} PARENT_SCOPE)
endfunction()

quenthira_bake_font(sans16 ${QUENTHIRA_FONT_SANS} 16)
# The names of the list of objects to find: the narrower face for the long ones; in white, the
# places' full names under their medallions.
quenthira_bake_font(sans18 ${QUENTHIRA_FONT_SANS} 18 brown 4a2a10 white ffffff)
quenthira_bake_font(sans14 ${QUENTHIRA_FONT_SANS} 14 brown 4a2a10)
quenthira_bake_font(sans24 ${QUENTHIRA_FONT_SANS} 24)
quenthira_bake_font(bold24 ${QUENTHIRA_FONT_BOLD} 24)
# The dialogs' titles: a dark gold that reads on the dialogs' parchment.
quenthira_bake_font(bold36 ${QUENTHIRA_FONT_BOLD} 36 ${font_colours} title 7a4a0c:4e2c06)
# The floating score pop-ups: gold for points won, red for points lost, each ringed in dark
# brown so it reads on a white tablecloth as on dark wood.
quenthira_bake_font(popup24 ${QUENTHIRA_FONT_BOLD} 24/1 gold fff2b0:e09a20/2a1406 red ffb0a0:c8281c/2a1406 white ffffff/2a1406)

quenthira_generate(art
  COMMAND $<TARGET_FILE:artgen> ${QUENTHIRA_STAGE_DIR}/art ${QUENTHIRA_FONT_SANS} ${QUENTHIRA_FONT_BOLD}
  DEPENDS artgen ${QUENTHIRA_FONT_SANS} ${QUENTHIRA_FONT_BOLD})

quenthira_generate(sounds
  COMMAND $<TARGET_FILE:soundgen> ${QUENTHIRA_STAGE_DIR}/sounds ${QUENTHIRA_STAGE_DIR}/music
  DEPENDS soundgen)

# The hidden-object scenes (picture, findable things and the table of where
# they stand, with a preview beside the build that is not packed), the device
# panel with the scene effects, and the adventure map, whose scene buttons show
# the scenes' pictures.
quenthira_generate(scene_art
  COMMAND $<TARGET_FILE:sceneart> scenes ${QUENTHIRA_STAGE_DIR}/art ${CMAKE_CURRENT_BINARY_DIR}/preview
  DEPENDS sceneart)
quenthira_generate(hud_art
  COMMAND $<TARGET_FILE:sceneart> hud ${QUENTHIRA_STAGE_DIR}/art
  DEPENDS sceneart)
quenthira_generate(map_art
  COMMAND $<TARGET_FILE:sceneart> map ${QUENTHIRA_STAGE_DIR}/art
  DEPENDS sceneart ${generated_stamp_dir}/scene_art.stamp)
# Each scene's file and string table, from the table of where its art put things.
quenthira_generate(scene_documents
  COMMAND $<TARGET_FILE:sceneart> documents ${QUENTHIRA_STAGE_DIR}
  DEPENDS sceneart ${generated_stamp_dir}/scene_art.stamp)
# The two-picture games' levels (spot the difference, the place game), painted
# from the scenes: their pictures and pieces, and the level files.
quenthira_generate(twin_levels
  COMMAND $<TARGET_FILE:sceneart> twins ${QUENTHIRA_STAGE_DIR}
  DEPENDS sceneart)

# The journal: each clue page's keepsake on the page and revealed, and the pieces of the
# journey's map that the pages after them collect.
quenthira_generate(journal_art
  COMMAND $<TARGET_FILE:sceneart> journal ${QUENTHIRA_STAGE_DIR}/art
  DEPENDS sceneart)

# The tile puzzles: each scene's finished picture at the puzzle's size with its thumbnail, the
# hover and selection frames of the demo levels' tile sizes, the tile masks and the frame of
# the rotation puzzle.
quenthira_generate(minigame_art
  COMMAND $<TARGET_FILE:sceneart> minigames ${QUENTHIRA_STAGE_DIR}/art
  DEPENDS sceneart)

# The jigsaw: each demo level's piece masks, reliefs, highlights and shadows, and its level file.
quenthira_generate(jigsaw_levels
  COMMAND $<TARGET_FILE:sceneart> jigsaws ${QUENTHIRA_STAGE_DIR}
  DEPENDS sceneart)
