# The release a presenter downloads: Vantrel-<version>-win64.zip, made by the package target, with
# Vantrel.exe, a short README.txt and the licence at its top, as .txt files that Windows opens
# with a double-click. Only those three are installed, so nothing of the tests or the stand-in
# PowerPoint goes in.
install(FILES ${PROJECT_SOURCE_DIR}/docs/presenters-readme.txt DESTINATION . RENAME README.txt)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vantrel authors")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)
