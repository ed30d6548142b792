"""zip_dates.py BOOK

Prints each entry of BOOK with its date and time as Python's zipfile reads them. Exits 1 if any of them is a
moment that doesn't exist.
"""
import datetime
import sys
import zipfile


def main(path):
    sound = True
    for entry in zipfile.ZipFile(path).infolist():
        try:
            print(entry.filename, datetime.datetime(*entry.date_time).isoformat(" "))
        except ValueError as error:
            print(f"{entry.filename}: {entry.date_time} is no date: {error}")
            sound = False
    return 0 if sound else 1


sys.exit(main(sys.argv[1]))
