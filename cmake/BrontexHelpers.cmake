# Shared build helpers: every library and test collects its sources from its
# folder tree, so adding a file needs no edit of a CMakeLists.txt.

# Precompiled headers for the large targets. Parsing the Qt headers is most of
# what a translation unit costs here; on a two-core machine without a compiler
# cache a header image per library, and one image shared by every test
# executable, take about a third off a cold build. A target with few sources
# would spend more on building its image than it saves.
option(BX_PCH "Precompile the common Qt headers" ON)
set(BX_PCH_MIN_SOURCES 60)

set(BX_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
  <QtCore/QMap> <QtCore/QHash> <QtCore/QVariant> <QtCore/QDate> <QtCore/QTime>
  <QtCore/QDateTime> <QtCore/QDebug> <QtCore/QSettings> <QtCore/QPointer>
  <QtCore/QAbstractItemModel> <QtCore/QSortFilterProxyModel>
  <QtGui/QColor> <QtGui/QFont> <QtGui/QPainter> <QtGui/QImage> <QtGui/QPixmap>
  <QtGui/QStandardItemModel>
  <QtWidgets/QWidget> <QtWidgets/QApplication> <QtWidgets/QTableView>
  <QtWidgets/QHeaderView> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <QtWidgets/QComboBox> <QtWidgets/QLineEdit> <QtWidgets/QDialog>
  <QtWidgets/QStyledItemDelegate> <QtWidgets/QLayout>
  <QtSql/QSqlQuery> <QtSql/QSqlDatabase> <QtSql/QSqlError> <QtSql/QSqlRecord>
  <QtSql/QSqlTableModel>)

function(bx_collect_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
    ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui)
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# bx_add_library(target dir LIBS ...)
function(bx_add_library target dir)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  bx_collect_sources(_src ${dir})
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  if(NOT _src)
    return() # a layer without code yet has no target
  endif()
  bx_collect_sources(_src ${dir})
  add_library(${target} STATIC ${_src})
  target_link_libraries(${target} PUBLIC ${ARG_LIBS})
  # headers are included by bare name from every layer above
  file(GLOB_RECURSE _headers CONFIGURE_DEPENDS ${dir}/*.h)
  set(_dirs ${dir})
  foreach(h ${_headers})
    get_filename_component(d ${h} DIRECTORY)
    list(APPEND _dirs ${d})
  endforeach()
  list(REMOVE_DUPLICATES _dirs)
  target_include_directories(${target} PUBLIC ${_dirs})
  list(FILTER _src INCLUDE REGEX "\\.cpp$")
  list(LENGTH _src _count)
  if(BX_PCH AND _count GREATER_EQUAL BX_PCH_MIN_SOURCES)
    target_precompile_headers(${target} PRIVATE ${BX_PCH_HEADERS})
  endif()
  bx_autogen_follows_sources(${target})
  if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  endif()
endfunction()

# AUTOMOC/AUTOUIC do not notice a source that a re-glob added to a target, so
# a new file's "x.moc" or "ui_x.h" would never be generated: with Ninja the
# autogen step takes the target's other dependencies only as order-only
# inputs. So the target's source list is kept in a file, and when it changes
# the autogen timestamp goes, which makes the autogen step run again.
function(bx_autogen_follows_sources target)
  get_target_property(_src ${target} SOURCES)
  set(_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  string(REPLACE ";" "\n" _content "${_src}")
  set(_content "${_content}\n")
  set(_old "")
  if(EXISTS ${_list})
    file(READ ${_list} _old)
  endif()
  if(NOT _old STREQUAL _content)
    file(WRITE ${_list} "${_content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${_list})
endfunction()

# Every target that runs moc gets a moc that does not read the compiler's own
# headers (cmake/moc-without-system-headers.sh.in says why). Called once at
# the end of the top level, when all targets exist.
option(BX_MOC_SKIP_SYSTEM_HEADERS "Keep moc out of the standard library's headers" ON)

function(bx_collect_targets out dir)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${_subdirs})
    bx_collect_targets(_more ${sub})
    list(APPEND _targets ${_more})
  endforeach()
  set(${out} ${_targets} PARENT_SCOPE)
endfunction()

function(bx_moc_without_system_headers)
  if(NOT BX_MOC_SKIP_SYSTEM_HEADERS OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  get_target_property(BX_REAL_MOC Qt6::moc IMPORTED_LOCATION)
  if(NOT BX_REAL_MOC)
    return()
  endif()
  set(_cases "")
  foreach(d ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    if(_cases)
      string(APPEND _cases "|")
    endif()
    string(APPEND _cases "-I${d}")
  endforeach()
  set(BX_MOC_DROPPED_CASES "${_cases}")
  set(_wrapper ${PROJECT_BINARY_DIR}/bx_moc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/moc-without-system-headers.sh.in ${_wrapper}
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
    @ONLY)
  bx_collect_targets(_targets ${PROJECT_SOURCE_DIR})
  foreach(t ${_targets})
    get_target_property(_automoc ${t} AUTOMOC)
    if(_automoc)
      set_target_properties(${t} PROPERTIES AUTOMOC_EXECUTABLE ${_wrapper})
    endif()
  endforeach()
endfunction()
