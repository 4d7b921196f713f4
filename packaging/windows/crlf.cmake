# cmake -DIN=file -DOUT=file -P crlf.cmake: a copy of a text file with
# Windows line ends, for the editors of older Windows.
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
