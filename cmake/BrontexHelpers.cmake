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
