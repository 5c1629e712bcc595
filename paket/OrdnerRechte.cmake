# SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by cpack after the staging install: every folder of the packages
# becomes rwxr-xr-x, whatever the umask of the one who builds them (folders
# cpack makes itself follow the umask).
file(GLOB_RECURSE ordner LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(o ${ordner})
  if(IS_DIRECTORY "${o}" AND NOT IS_SYMLINK "${o}")
    file(CHMOD "${o}" DIRECTORY_PERMISSIONS
         OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
