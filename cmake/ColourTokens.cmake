# The designer forms' style sheets name the edition's colours by tokens
# ("#COLMAP_A", ...; resources/ColorMapper.xml, the colours of brand
# "kavri"). Qt parses a form's style sheet inside setupUi(), before the
# program could put the colours in, and warns about every token: so uic's
# output gets the colours in the style sheets it sets, and the program's
# own substitution afterwards finds no colour token left there. Texts for
# translation keep their tokens (the translations are looked up by them).
#
# quovi_colour_forms(<target>): the target's AUTOUIC runs uic through a
# wrapper that does this.
function(quovi_colour_forms target)
    set(map ${CMAKE_SOURCE_DIR}/resources/ColorMapper.xml)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${map})
    file(READ ${map} xml)
    string(REGEX MATCHALL "<ColorMap value=\"#COLMAP_[A-Za-z0-9_]+\">[ \t\r\n]*<kavri color=\"[^\"]*\"" entries "${xml}")
    list(SORT entries)
    set(program "/->setStyleSheet\\(QString::fromUtf8\\(/ { sheet = 1 }\nsheet {\n")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^<ColorMap value=\"([^\"]+)\">.*<kavri color=\"([^\"]*)\"$" "\\1;\\2" pair "${entry}")
        list(GET pair 0 token)
        list(GET pair 1 colour)
        string(APPEND program "    gsub(/${token}/, \"${colour}\")\n")
    endforeach()
    string(APPEND program "}\nsheet && /\\)\\);$/ { sheet = 0 }\n{ print }\n")
    # A new colour gives the wrapper a new name, which makes AUTOUIC
    # generate every form again.
    string(MD5 hash "${program}")
    set(QUOVI_COLOUR_PROGRAM ${CMAKE_BINARY_DIR}/uic-colours/${hash}.awk)
    file(WRITE ${QUOVI_COLOUR_PROGRAM} "${program}")
    get_target_property(QUOVI_REAL_UIC Qt5::uic IMPORTED_LOCATION)
    configure_file(${CMAKE_SOURCE_DIR}/cmake/uic-colours.in ${CMAKE_BINARY_DIR}/uic-colours/uic-${hash} @ONLY)
    set_target_properties(${target} PROPERTIES AUTOUIC_EXECUTABLE ${CMAKE_BINARY_DIR}/uic-colours/uic-${hash})
endfunction()
