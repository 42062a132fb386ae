# Reading Qt's headers is half of a library file's build, so the libraries share two
# precompiled headers: the logic libraries the core one, the window libraries and the wiring
# the widgets one. Their owners are built as the libraries are, so that the headers match.
set(DALVORA_CORE_HEADERS <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QObject>
    <QPointer> <QRegularExpression> <QString> <QStringList> <QTimer> <functional> <memory> <vector>)
set(DALVORA_WIDGETS_HEADERS ${DALVORA_CORE_HEADERS} <QCheckBox> <QCloseEvent> <QDialog>
    <QGridLayout> <QGroupBox> <QGuiApplication> <QHBoxLayout> <QHeaderView> <QLabel> <QLineEdit>
    <QMenu> <QMouseEvent> <QPainter> <QPushButton> <QScreen> <QTableWidget> <QToolButton>
    <QVBoxLayout> <QWidget>)
function(dalvora_header_owner name qt headers)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp CONTENT "// ${name}'s headers only\n")
  add_library(${name} STATIC ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE dalvora_config ${qt})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# dalvora_subsystem(<folder> DEPS <targets> [STRING_BUILDER]): the logic library dalvora_<folder>
# from the folder's sources (no widgets), and, when the folder has windows/, the window library
# dalvora_<folder>_windows, which links Qt Widgets. STRING_BUILDER: the logic library joins its
# texts with QStringBuilder.
function(dalvora_subsystem folder)
  cmake_parse_arguments(S "STRING_BUILDER" "" "DEPS;WINDOW_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_library(dalvora_${folder} STATIC ${sources})
  target_include_directories(dalvora_${folder} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/main)
  target_link_libraries(dalvora_${folder} PUBLIC dalvora_config Qt6::Core ${S_DEPS})
  if(S_STRING_BUILDER)
    # QStringBuilder changes what the string headers declare: the library reads them itself.
    target_compile_definitions(dalvora_${folder} PRIVATE QT_USE_QSTRINGBUILDER)
    target_precompile_headers(dalvora_${folder} PRIVATE ${DALVORA_CORE_HEADERS})
  else()
    target_precompile_headers(dalvora_${folder} REUSE_FROM dalvora_core_headers)
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/windows)
    file(GLOB wsources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/windows/*.h)
    if(wsources)
      add_library(dalvora_${folder}_windows STATIC ${wsources})
      target_link_libraries(dalvora_${folder}_windows PUBLIC dalvora_${folder} Qt6::Widgets ${S_WINDOW_DEPS})
      target_precompile_headers(dalvora_${folder}_windows REUSE_FROM dalvora_widgets_headers)
    endif()
  endif()
endfunction()

# dalvora_folder_tests(<name> LIBS ...): one test program from every .cpp of the folder.
function(dalvora_folder_tests name)
  cmake_parse_arguments(T "" "" "LIBS;ENVIRONMENT" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  dalvora_add_test(${name} SOURCES ${sources} LIBS ${T_LIBS} ENVIRONMENT ${T_ENVIRONMENT})
endfunction()
