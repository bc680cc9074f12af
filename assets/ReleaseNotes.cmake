# SPDX-License-Identifier: GPL-3.0-or-later
# ReleaseNotes: reads NEWS, the one list of Calvetra's releases, for the package's changelog,
# the releases of the software-centre entry and the date of the manual page.
#
# After a first line of its own, NEWS holds one block per release, newest first:
#
#   1.0.38 (2027-01-03)          the version and the day of the release, from the first column
#     A paragraph of text,       indented by two blanks (a blank line ends it)
#     * an item,                 indented by two blanks
#       continued                indented by four blanks
#
# which is the body layout of a Debian changelog entry, so the package's changelog uses the
# lines as they are. No line may pass 80 columns.

# calvetra_read_news(NEWS_FILE VERSION MAINTAINER): checks that the newest release is VERSION
# and sets, in the caller's scope:
#   CALVETRA_RELEASE_DATE   the newest release's day, YYYY-MM-DD
#   CALVETRA_RELEASES_XML   the <release> elements of every release, for <releases>
#   CALVETRA_CHANGELOG      the Debian changelog, each entry signed by MAINTAINER
function(calvetra_read_news NewsFile Version Maintainer)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${NewsFile}")
  file(READ "${NewsFile}" Text)
  # A CMake list cannot hold ; [ or ] safely: they travel as stand-ins and come back in the
  # finished texts.
  string(REPLACE ";" "<calvetra-semicolon>" Text "${Text}")
  string(REPLACE "[" "<calvetra-open>" Text "${Text}")
  string(REPLACE "]" "<calvetra-close>" Text "${Text}")
  string(REGEX REPLACE "\n$" "" Text "${Text}")
  string(REPLACE "\n" ";" Lines "${Text}")

  set(Xml "")
  set(Changelog "")
  set(Newest "")
  set(Release "")   # the version being read, "" before the first
  set(Body "")      # its lines, as the changelog takes them
  set(Block "")     # what is open: "", "p" or "li"
  set(InList FALSE) # a <ul> is open
  set(Number 0)

  # The end of a paragraph or item, of a list, of a release: each closes what it ends.
  macro(calvetra_news_close_block)
    if(Block STREQUAL "p")
      string(APPEND Xml "</p>\n")
    elseif(Block STREQUAL "li")
      string(APPEND Xml "</li>\n")
    endif()
    set(Block "")
  endmacro()
  macro(calvetra_news_close_list)
    calvetra_news_close_block()
    if(InList)
      string(APPEND Xml "        </ul>\n")
      set(InList FALSE)
    endif()
  endmacro()
  macro(calvetra_news_close_release)
    calvetra_news_close_list()
    if(NOT Release STREQUAL "")
      string(APPEND Xml "      </description>\n    </release>\n")
      string(REGEX REPLACE "^\n+" "" Body "${Body}")
      string(REGEX REPLACE "\n+$" "\n" Body "${Body}")
      calvetra_debian_date(Stamp ${Year} ${Month} ${Day})
      string(APPEND Changelog
        "calvetra (${Release}) unstable; urgency=medium\n\n${Body}\n -- ${Maintainer}  ${Stamp}\n\n")
    endif()
  endmacro()

  foreach(Line IN LISTS Lines)
    math(EXPR Number "${Number} + 1")
    string(REPLACE "<calvetra-semicolon>" ";" Plain "${Line}")
    string(REPLACE "<calvetra-open>" "[" Plain "${Plain}")
    string(REPLACE "<calvetra-close>" "]" Plain "${Plain}")
    string(LENGTH "${Plain}" Length)
    if(Length GREATER 80)
      message(FATAL_ERROR "${NewsFile}:${Number}: the line is longer than 80 columns")
    endif()
    string(REPLACE "&" "&amp;" Escaped "${Plain}")
    string(REPLACE "<" "&lt;" Escaped "${Escaped}")
    string(REPLACE ">" "&gt;" Escaped "${Escaped}")

    if(Number EQUAL 1)
      continue() # the file's own heading
    elseif(Line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
      set(Heading ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4})
      calvetra_news_close_release() # (it matches expressions of its own)
      list(GET Heading 0 Release)
      list(GET Heading 1 Year)
      list(GET Heading 2 Month)
      list(GET Heading 3 Day)
      set(Body "")
      if(Newest STREQUAL "")
        set(Newest ${Release})
        set(NewestDate "${Year}-${Month}-${Day}")
      endif()
      string(APPEND Xml "    <release version=\"${Release}\" date=\"${Year}-${Month}-${Day}\">\n"
                        "      <description>\n")
    elseif(Line STREQUAL "")
      calvetra_news_close_block()
      if(NOT Release STREQUAL "")
        string(APPEND Body "\n")
      endif()
    elseif(Release STREQUAL "")
      message(FATAL_ERROR "${NewsFile}:${Number}: a release heading \"VERSION (YYYY-MM-DD)\" "
                          "must come before any text")
    elseif(Escaped MATCHES "^  \\* (.+)$")
      calvetra_news_close_block()
      if(NOT InList)
        string(APPEND Xml "        <ul>\n")
        set(InList TRUE)
      endif()
      string(APPEND Xml "          <li>${CMAKE_MATCH_1}")
      set(Block "li")
      string(APPEND Body "${Plain}\n")
    elseif(Escaped MATCHES "^    ([^ ].*)$" AND Block STREQUAL "li")
      string(APPEND Xml " ${CMAKE_MATCH_1}")
      string(APPEND Body "${Plain}\n")
    elseif(Escaped MATCHES "^  ([^ *].*)$")
      if(Block STREQUAL "p")
        string(APPEND Xml " ${CMAKE_MATCH_1}")
      else()
        calvetra_news_close_list()
        string(APPEND Xml "        <p>${CMAKE_MATCH_1}")
        set(Block "p")
      endif()
      string(APPEND Body "${Plain}\n")
    else()
      message(FATAL_ERROR "${NewsFile}:${Number}: not a release heading, a paragraph line "
                          "(two blanks), an item (two blanks and \"* \") or an item's "
                          "continuation (four blanks): \"${Plain}\"")
    endif()
  endforeach()
  calvetra_news_close_release()

  if(NOT Newest STREQUAL Version)
    message(FATAL_ERROR "${NewsFile}: the newest release is \"${Newest}\", but this is version "
                        "${Version}: add a block for ${Version} at the top of NEWS")
  endif()
  set(CALVETRA_RELEASE_DATE "${NewestDate}" PARENT_SCOPE)
  set(CALVETRA_RELEASES_XML "${Xml}" PARENT_SCOPE)
  set(CALVETRA_CHANGELOG "${Changelog}" PARENT_SCOPE)
endfunction()

# calvetra_debian_date(OUT YEAR MONTH DAY): the day as a changelog writes it,
# "Sun, 03 Jan 2027 12:00:00 +0000" (noon, since NEWS gives no time of day).
function(calvetra_debian_date Out Year Month Day)
  # Sakamoto's rule for the day of the week, 0 = Sunday.
  # "1" in front and 100 off again: a number written with a leading zero, such as 08, reads
  # as decimal.
  math(EXPR Month "1${Month} - 100")
  math(EXPR Day "1${Day} - 100")
  set(Offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR Index "${Month} - 1")
  list(GET Offsets ${Index} Offset)
  set(Y ${Year})
  if(Month LESS 3)
    math(EXPR Y "${Y} - 1")
  endif()
  math(EXPR Weekday "(${Y} + ${Y} / 4 - ${Y} / 100 + ${Y} / 400 + ${Offset} + ${Day}) % 7")
  set(Weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(Months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET Weekdays ${Weekday} WeekdayName)
  list(GET Months ${Index} MonthName)
  if(Day LESS 10)
    set(Day "0${Day}")
  endif()
  set(${Out} "${WeekdayName}, ${Day} ${MonthName} ${Year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

# calvetra_release_epoch(OUT DATE): the seconds since 1970 of DATE (YYYY-MM-DD) at noon UTC,
# the moment the changelog gives the release; the package's files carry it as their time.
function(calvetra_release_epoch Out Date)
  if(NOT Date MATCHES "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    message(FATAL_ERROR "calvetra_release_epoch: \"${Date}\" is not YYYY-MM-DD")
  endif()
  set(Y ${CMAKE_MATCH_1})
  math(EXPR M "1${CMAKE_MATCH_2} - 100")
  math(EXPR D "1${CMAKE_MATCH_3} - 100")
  # Days since 1970-01-01 in the proleptic Gregorian calendar, counting years from March so
  # that the leap day comes last.
  if(M LESS 3)
    math(EXPR Y "${Y} - 1")
    math(EXPR M "${M} + 9")
  else()
    math(EXPR M "${M} - 3")
  endif()
  math(EXPR Era "${Y} / 400")
  math(EXPR YearOfEra "${Y} - ${Era} * 400")
  math(EXPR DayOfYear "(153 * ${M} + 2) / 5 + ${D} - 1")
  math(EXPR DayOfEra "${YearOfEra} * 365 + ${YearOfEra} / 4 - ${YearOfEra} / 100 + ${DayOfYear}")
  math(EXPR Days "${Era} * 146097 + ${DayOfEra} - 719468")
  math(EXPR Seconds "${Days} * 86400 + 12 * 3600")
  set(${Out} ${Seconds} PARENT_SCOPE)
endfunction()
