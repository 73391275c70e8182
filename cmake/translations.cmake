# Korvel's translations: translations/korvel_<language>.ts, made and kept by
# Qt Linguist's lupdate (scripts/update_translations.sh), compiled by
# lrelease into korvel_ui's resources as :/i18n/korvel_<language>.qm.
# lupdate and lrelease run on the build machine, also for Windows.
set(KORVEL_LANGUAGES de fr es pt_BR it pl ru uk zh_CN ja)
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(KORVEL_TS_FILES "")
foreach(language IN LISTS KORVEL_LANGUAGES)
    list(APPEND KORVEL_TS_FILES ${PROJECT_SOURCE_DIR}/translations/korvel_${language}.ts)
endforeach()
qt_add_translations(korvel_ui
    TS_FILES ${KORVEL_TS_FILES}
    RESOURCE_PREFIX /i18n
    LRELEASE_OPTIONS -silent)
