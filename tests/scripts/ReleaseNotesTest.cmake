# SPDX-License-Identifier: GPL-3.0-or-later
# ReleaseNotes.cmake on NEWS files of its own: two releases with text that XML and CMake
# lists treat specially, and the files the build must refuse.
#   cmake -DSOURCE_DIR=<checkout> -DWORK=<empty folder> -P ReleaseNotesTest.cmake
include(${SOURCE_DIR}/assets/ReleaseNotes.cmake)

if(MODE STREQUAL "read") # one reading, run as a child for the files that must fail
  calvetra_read_news(${NEWS_FILE} ${VERSION} "Ann Example <ann@example.org>")
  return()
endif()

set(Failures 0)
function(expect_equal Name Got Expected)
  if(NOT Got STREQUAL Expected)
    message(SEND_ERROR "${Name}:\n--- got ---\n${Got}\n--- expected ---\n${Expected}")
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/NEWS [=[
News of a test.

1.2.4 (2028-02-29)

  Fixes; [brackets] & <tags>
  on two lines.

  * one; two
    three [x]
  * four

1.2.3 (2027-08-09)

  * old
]=])
calvetra_read_news(${WORK}/NEWS 1.2.4 "Ann Example <ann@example.org>")
expect_equal("release date" "${CALVETRA_RELEASE_DATE}" "2028-02-29")
expect_equal("releases" "${CALVETRA_RELEASES_XML}" [=[
    <release version="1.2.4" date="2028-02-29">
      <description>
        <p>Fixes; [brackets] &amp; &lt;tags&gt; on two lines.</p>
        <ul>
          <li>one; two three [x]</li>
          <li>four</li>
        </ul>
      </description>
    </release>
    <release version="1.2.3" date="2027-08-09">
      <description>
        <ul>
          <li>old</li>
        </ul>
      </description>
    </release>
]=])
expect_equal("changelog" "${CALVETRA_CHANGELOG}" [=[
calvetra (1.2.4) unstable; urgency=medium

  Fixes; [brackets] & <tags>
  on two lines.

  * one; two
    three [x]
  * four

 -- Ann Example <ann@example.org>  Tue, 29 Feb 2028 12:00:00 +0000

calvetra (1.2.3) unstable; urgency=medium

  * old

 -- Ann Example <ann@example.org>  Mon, 09 Aug 2027 12:00:00 +0000

]=])

# The package's time: noon UTC of the release day, across a leap day, a century that is no
# leap year and the first day of the count (`date -u -d "DAY 12:00" +%s` gives the same).
foreach(Case "1970-01-01|43200" "2000-02-29|951825600" "2027-01-03|1798977600"
             "2028-02-29|1835438400" "2100-03-01|4107585600")
  string(REPLACE "|" ";" Parts "${Case}")
  list(GET Parts 0 Day)
  list(GET Parts 1 Seconds)
  calvetra_release_epoch(Epoch ${Day})
  expect_equal("epoch of ${Day}" "${Epoch}" "${Seconds}")
endforeach()

# Files the build refuses, each with the words its message must hold.
set(Cases
  "wrong version|News\n\n1.2.3 (2027-08-09)\n\n  * old\n|the newest release is \"1.2.3\""
  "text before a release|News\n  * early\n|must come before any text"
  "a tab|News\n\n1.2.4 (2028-02-29)\n\n\t* tabbed\n|not a release heading"
  "a long line|News\n\n1.2.4 (2028-02-29)\n\n  * 12345678901234567890123456789012345678901234567890123456789012345678901234567890\n|longer than 80 columns")
foreach(Case IN LISTS Cases)
  string(REPLACE "|" ";" Parts "${Case}")
  list(GET Parts 0 Name)
  list(GET Parts 1 Content)
  list(GET Parts 2 Words)
  string(REPLACE "\\n" "\n" Content "${Content}")
  string(REPLACE "\\t" "\t" Content "${Content}")
  file(WRITE ${WORK}/BAD "${Content}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DMODE=read -DSOURCE_DIR=${SOURCE_DIR} -DNEWS_FILE=${WORK}/BAD
            -DVERSION=1.2.4 -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE Result ERROR_VARIABLE Errors OUTPUT_QUIET)
  string(REPLACE "\n" " " Errors "${Errors}")
  string(REGEX REPLACE "  +" " " Errors "${Errors}")
  string(FIND "${Errors}" "${Words}" At)
  if(Result EQUAL 0 OR At LESS 0)
    message(SEND_ERROR "${Name}: expected a failure with \"${Words}\", got ${Result}: ${Errors}")
  endif()
endforeach()
